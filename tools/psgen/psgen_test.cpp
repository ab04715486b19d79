/*
 * Checks the particle-file writer against the engine's own reader, through real files in a
 * temporary folder. Each test writes records there, with WriteParticleFile or as raw bytes, then
 * loads them with hgeParticleSystem or looks at single offsets. Together they pin the round trip,
 * the byte layout, the refusal of damaged files and the clamping of wild values. The fixture makes
 * the folder and the engine handle before a test and drops both after it.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <cmath>
#include <cstring>
#include <filesystem>
#include <string>

#include "platform/hge.h"
#include "platform/hge_particle.h"
#include "tools/common/tool_files.h"
#include "tools/psgen/sources.h"
#include "tools/psgen/writer.h"

namespace fs = std::filesystem;

namespace {

class ParticleFiles : public testing::Test {
 protected:
  void SetUp() override {
    // The process id keeps two runs of the test program at the same time out of each other's
    // folder.
    dir_ = fs::temp_directory_path() / ("psgen_test_" + std::to_string(getpid()));
    fs::create_directories(dir_);
    hge_ = hgeCreate(HGE_VERSION);
  }
  void TearDown() override {
    hge_->Release();
    fs::remove_all(dir_);
  }
  std::string Bytes(const std::string& path) {
    std::string bytes;
    // EXPECT rather than ASSERT, because ASSERT cannot be used in a function that returns a value;
    // a failed read is reported and the test goes on.
    EXPECT_TRUE(tools::ReadFile(path, bytes)) << path;
    return bytes;
  }
  std::string Write(const std::string& name, const std::string& bytes) {
    const std::string path = (dir_ / name).string();
    EXPECT_TRUE(tools::WriteFile(path, bytes)) << path;
    return path;
  }

  fs::path dir_;
  HGE* hge_ = nullptr;
};

// Puts the float together from four bytes, lowest first, so the result does not depend on the
// machine's byte order. The cast to unsigned char keeps a byte such as 0x80 from being
// sign-extended into the higher bits.
float FloatAt(const std::string& b, int offset) {
  uint32_t bits = 0;
  for (int i = 0; i < 4; ++i)
    bits |= uint32_t(static_cast<unsigned char>(b[offset + i])) << (8 * i);
  float f;
  std::memcpy(&f, &bits, 4);
  return f;
}

}  // namespace

TEST_F(ParticleFiles, EveryGeneratedFileReadsBackAsWritten) {
  for (const psgen::Source& s : psgen::Sources()) {
    const std::string path = (dir_ / s.file).string();
    ASSERT_TRUE(psgen::WriteParticleFile(path, s.info)) << s.file;
    const std::string bytes = Bytes(path);
    ASSERT_EQ(bytes.size(), HGE_PARTICLE_RECORD_SIZE) << s.file;
    hgeParticleSystem ps(path.c_str(), nullptr);
    EXPECT_EQ(ps.LoadError(), nullptr) << s.file;
    // Read back and written again, the record is the same to the byte.
    unsigned char again[HGE_PARTICLE_RECORD_SIZE];
    // Clamping on load would change these bytes, so the comparison also holds each source to the
    // ranges the reader accepts.
    hgeParticleSystem::WriteRecord(ps.info, again);
    EXPECT_EQ(std::string(reinterpret_cast<char*>(again), sizeof again), bytes) << s.file;
    EXPECT_EQ(ps.info.emission, s.info.emission) << s.file;
    EXPECT_EQ(ps.info.relative, s.info.relative) << s.file;
    EXPECT_FLOAT_EQ(ps.info.colorEnd.a, s.info.colorEnd.a) << s.file;
  }
}

TEST_F(ParticleFiles, RecordIsLittleEndianFieldByField) {
  hgeParticleSystemInfo info;
  // Four different bytes, so a swap in their order shows in the file.
  info.emission = 0x01020304;
  info.lifetime = 2.5f;
  info.relative = true;
  info.speedMin = 7;
  info.colorStart = {0.1f, 0.2f, 0.3f, 0.4f};
  info.alphaVar = 0.75f;
  const std::string path = (dir_ / "layout.psi").string();
  ASSERT_TRUE(psgen::WriteParticleFile(path, info));
  const std::string b = Bytes(path);
  ASSERT_EQ(b.size(), 128u);
  EXPECT_EQ(b.substr(0, 4), std::string(4, '\0'));  // the unused sprite slot
  EXPECT_EQ(b.substr(4, 4), std::string("\x04\x03\x02\x01", 4));
  EXPECT_FLOAT_EQ(FloatAt(b, 8), 2.5f);
  // The flag takes one byte at 28 and the next float starts at 32, which leaves three bytes
  // between them.
  EXPECT_EQ(b[28], 1);
  EXPECT_FLOAT_EQ(FloatAt(b, 32), 7.0f);
  EXPECT_FLOAT_EQ(FloatAt(b, 88), 0.1f);
  EXPECT_FLOAT_EQ(FloatAt(b, 100), 0.4f);
  EXPECT_FLOAT_EQ(FloatAt(b, 124), 0.75f);
}

TEST_F(ParticleFiles, BrokenFilesGiveASystemThatEmitsNothing) {
  const std::string good = [&] {
    const std::string path = (dir_ / "good.psi").string();
    psgen::WriteParticleFile(path, psgen::Sources().front().info);
    return Bytes(path);
  }();
  std::string nan = good;
  const float notANumber = std::nanf("");
  // The length stays 128, so the size check passes and the refusal has to come from the check of
  // the values.
  std::memcpy(&nan[64], &notANumber, 4);
  const struct {
    const char* name;
    std::string bytes;
    const char* why;
  } cases[] = {
      {"empty.psi", "", "is not a 128-byte settings record"},
      {"short.psi", good.substr(0, 100), "is not a 128-byte settings record"},
      {"one_short.psi", good.substr(0, 127), "is not a 128-byte settings record"},
      {"long.psi", good + "x", "is not a 128-byte settings record"},
      {"nan.psi", nan, "holds a value that is not a number"},
  };
  for (const auto& c : cases) {
    hgeParticleSystem ps(Write(c.name, c.bytes).c_str(), nullptr);
    ASSERT_NE(ps.LoadError(), nullptr) << c.name;
    EXPECT_STREQ(ps.LoadError(), c.why) << c.name;
    ps.FireAt(10, 10);
    ps.Update(1000);
    EXPECT_EQ(ps.GetParticlesAlive(), 0) << c.name;
  }
  hgeParticleSystem missing((dir_ / "none.psi").c_str(), nullptr);
  EXPECT_STREQ(missing.LoadError(), "is missing");
}

// Wild values are no load error: the file is accepted and its settings are pulled into range. The
// life pair 2 and -1 comes back as 0.001 and 2, so it is put in order as well as kept above zero.
TEST_F(ParticleFiles, OutOfRangeValuesAreClampedOnReading) {
  hgeParticleSystemInfo info;
  info.emission = 50000;
  info.particleLifeMin = 2;
  info.particleLifeMax = -1;
  info.sizeStart = -3;
  info.colorVar = 4;
  const std::string path = (dir_ / "wild.psi").string();
  ASSERT_TRUE(psgen::WriteParticleFile(path, info));
  hgeParticleSystem ps(path.c_str(), nullptr);
  EXPECT_EQ(ps.LoadError(), nullptr);
  EXPECT_EQ(ps.info.emission, 10000);
  EXPECT_FLOAT_EQ(ps.info.particleLifeMin, 0.001f);
  EXPECT_FLOAT_EQ(ps.info.particleLifeMax, 2.0f);
  EXPECT_FLOAT_EQ(ps.info.sizeStart, 0.0f);
  EXPECT_FLOAT_EQ(ps.info.colorVar, 1.0f);
}
