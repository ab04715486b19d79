// Drawing, textures, resources and snapshots through the HGE interface on the null backend.
#include <gtest/gtest.h>
#include <unistd.h>
#include <zip.h>

#include <cmath>
#include <filesystem>
#include <functional>

#include "platform/batcher.h"
#include "platform/hge.h"
#include "platform/null_gfx.h"
#include "platform/video.h"
#include "tests/platform/null_scene.h"
#include "tests/platform/test_images.h"

namespace platform {
namespace {

namespace fs = std::filesystem;

// Adds a scratch folder and quad helpers to the scene fixture. The folder name carries the process
// id, so test processes running side by side do not share files; within one process the name is
// reused, which works because TearDown deletes the folder after each test.
class NullVideo : public NullScene {
 protected:
  void SetUp() override {
    NullScene::SetUp();
    dir_ = fs::temp_directory_path() / ("tamberlin_video_" + std::to_string(getpid()));
    fs::create_directories(dir_);
  }
  void TearDown() override {
    NullScene::TearDown();
    fs::remove_all(dir_);
  }

  // A 10 by 10 square with its corners clockwise from the top left at (x, y). Each corner's colour
  // ends in its own index, so a check of the colours also shows whether the corners kept their
  // order.
  hgeQuad Quad(HTEXTURE tex, float x, float y, int blend = BLEND_DEFAULT) {
    hgeQuad q{};
    const float xs[4] = {x, x + 10, x + 10, x}, ys[4] = {y, y, y + 10, y + 10};
    for (int i = 0; i < 4; ++i) q.v[i] = {xs[i], ys[i], 0.5f, 0xFF000000u + i, 0, 0};
    q.tex = tex;
    q.blend = blend;
    return q;
  }
  // The quad is the same at every call, so only texture and blend can differ between two draws.
  void Draw(HTEXTURE tex, int blend = BLEND_DEFAULT) {
    const hgeQuad q = Quad(tex, 0, 0, blend);
    hge_->Gfx_RenderQuad(&q);
  }
  // Goes through a real file in the scratch folder and hands back the handle from Texture_Load,
  // which is 0 on failure.
  HTEXTURE LoadFile(const char* name, const std::vector<uint8_t>& bytes) {
    testimg::WriteAll(dir_ / name, bytes);
    return hge_->Texture_Load((dir_ / name).c_str());
  }

  fs::path dir_;
};

// Each case draws in a scene of its own. Quads pile up in a batch until something forces it out,
// and Gfx_EndScene sends the last one, so the count is checked just before the end (one less) and
// again after it.
TEST_F(NullVideo, BatchesFlushOnlyOnStateChanges) {
  const HTEXTURE a = hge_->Texture_Create(8, 8), b = hge_->Texture_Create(8, 8);
  struct Case {
    const char* what;
    std::function<void()> draw;
    // The total for the scene, with the batch sent by Gfx_EndScene included.
    int draw_calls;
  } cases[] = {
      {"one texture, many quads",
       [&] {
         for (int i = 0; i < 500; ++i) Draw(a);
       },
       1},
      {"texture changes",
       [&] {
         // Going back to the first texture does not rejoin its earlier batch: draws keep their
         // order, so a, b, a makes three calls.
         Draw(a);
         Draw(b);
         Draw(a);
       },
       3},
      {"blend changes",
       [&] {
         Draw(a);
         Draw(a, BLEND_COLORADD);
       },
       2},
      {"untextured after textured",
       [&] {
         Draw(a);
         // Handle 0 means no texture. The two untextured quads share a batch, which gives 1 + 1
         // calls.
         Draw(0);
         Draw(0);
       },
       2},
      {"clipping changes, repeated clipping does not",
       [&] {
         // The first clip splits the quads into 1 and 2. Setting the same rectangle again must
         // leave the pending batch alone, or the count would be 3.
         Draw(a);
         hge_->Gfx_SetClipping(1, 2, 3, 4);
         Draw(a);
         hge_->Gfx_SetClipping(1, 2, 3, 4);
         Draw(a);
       },
       2},
      {"transform changes, repeated transform does not",
       [&] {
         Draw(a);
         hge_->Gfx_SetTransform(1, 2, 3, 4, 0.5f, 1, 1);
         Draw(a);
         hge_->Gfx_SetTransform(1, 2, 3, 4, 0.5f, 1, 1);
         Draw(a);
       },
       2},
      {"lines batch apart from quads",
       [&] {
         Draw(0);
         // Neither kind has a texture here, so it is the primitive alone that parts the quad from
         // the 50 lines, which share one call.
         for (int i = 0; i < 50; ++i) hge_->Gfx_RenderLine(0, i, 100, i);
       },
       2},
      {"a clear flushes",
       [&] {
         Draw(a);
         // The pending quad has to go out before the clear; otherwise it would be drawn on top of
         // it.
         hge_->Gfx_Clear(0);
         Draw(a);
       },
       2},
      {"a full buffer flushes",
       [&] {
         // The loop runs to kMaxQuads inclusive, one quad more than fits: the full buffer is the
         // first call and the extra quad the second.
         for (int i = 0; i <= Batcher::kMaxQuads; ++i) Draw(a);
       },
       2},
      {"freeing an unbatched texture does not flush",
       [&] {
         const HTEXTURE c = hge_->Texture_Create(4, 4);
         Draw(a);
         hge_->Texture_Free(c);
         Draw(a);
       },
       1},
  };
  for (const Case& c : cases) {
    log_->Reset();
    ASSERT_TRUE(hge_->Gfx_BeginScene());
    c.draw();
    EXPECT_EQ(log_->draw_calls, c.draw_calls - 1) << c.what << ": the last batch waits for the end";
    hge_->Gfx_EndScene();
    EXPECT_EQ(log_->draw_calls, c.draw_calls) << c.what;
    EXPECT_EQ(platform::Video_DrawCalls(), c.draw_calls) << c.what << ": the frame's count";
    // Back to no clipping and no transform, so that one case's state does not reach the next.
    hge_->Gfx_SetClipping();
    hge_->Gfx_SetTransform();
  }
}

TEST_F(NullVideo, RecordsQuadsWhereTheTransformPutsThem) {
  const HTEXTURE tex = hge_->Texture_Create(16, 16);
  ASSERT_TRUE(hge_->Gfx_BeginScene());
  const hgeQuad plain = Quad(tex, 100, 50, BLEND_COLORADD);
  hge_->Gfx_RenderQuad(&plain);
  // Pivot (100, 50), shift (20, 0), a quarter turn and no scaling. The same quad is drawn before
  // and after, so the two records differ by the transform alone.
  hge_->Gfx_SetTransform(100, 50, 20, 0, 3.14159265f / 2, 1, 1);
  hge_->Gfx_RenderQuad(&plain);
  hge_->Gfx_RenderLine(100, 50, 110, 50, 0xFF00FF00);
  hge_->Gfx_SetTransform();
  hge_->Gfx_EndScene();

  ASSERT_EQ(log_->quads.size(), 2u);
  const RecordedQuad& q0 = log_->quads[0];
  EXPECT_EQ(q0.tex, tex);
  EXPECT_EQ(q0.blend, BLEND_COLORADD);
  for (int i = 0; i < 4; ++i) {
    EXPECT_FLOAT_EQ(q0.v[i].x, plain.v[i].x);
    EXPECT_FLOAT_EQ(q0.v[i].y, plain.v[i].y);
    EXPECT_EQ(q0.v[i].col, plain.v[i].col);
  }
  // Turned a quarter clockwise about (100, 50), then moved 20 right: the top-right corner
  // (110, 50) lands below the centre.
  const RecordedQuad& q1 = log_->quads[1];
  EXPECT_NEAR(q1.v[0].x, 120, 1e-3);
  EXPECT_NEAR(q1.v[0].y, 50, 1e-3);
  EXPECT_NEAR(q1.v[1].x, 120, 1e-3);
  EXPECT_NEAR(q1.v[1].y, 60, 1e-3);
  ASSERT_EQ(log_->lines.size(), 1u);
  EXPECT_NEAR(log_->lines[0].v[0].x, 119.5f, 1e-3);  // half a pixel, then turned
  EXPECT_NEAR(log_->lines[0].v[0].y, 50.5f, 1e-3);
  EXPECT_EQ(log_->lines[0].v[1].col, 0xFF00FF00u);
  // Both the transform and its reset are logged, and the reset equals default-constructed
  // parameters.
  ASSERT_EQ(log_->transforms.size(), 2u);
  EXPECT_FLOAT_EQ(log_->transforms[0].dx, 20);
  EXPECT_EQ(log_->transforms[1], TransformParams{});
}

TEST_F(NullVideo, RecordsClearsAndClampedClipping) {
  ASSERT_TRUE(hge_->Gfx_BeginScene());
  hge_->Gfx_Clear(0x00123456);
  hge_->Gfx_SetClipping(-10, 500, 100, 200);
  hge_->Gfx_SetClipping();
  hge_->Gfx_EndScene();
  EXPECT_EQ(log_->clears, std::vector<DWORD>{0x00123456});
  ASSERT_EQ(log_->clips.size(), 2u);
  // The rectangle is cut to the 800 by 600 screen: x from -10 to 90 becomes 0 to 90, and y from
  // 500 to 700 becomes 500 to 600, leaving 90 by 100.
  EXPECT_EQ(log_->clips[0], (ClipRect{true, 0, 500, 90, 100}));
  EXPECT_FALSE(log_->clips[1].on);
}

// The refused second begin must not be counted, and the scene already open stays usable. A freed
// handle and one that was not handed out are both ignored when drawn.
TEST_F(NullVideo, SceneCannotBeginTwiceAndStaleTexturesDrawNothing) {
  ASSERT_TRUE(hge_->Gfx_BeginScene());
  EXPECT_FALSE(hge_->Gfx_BeginScene());
  const HTEXTURE tex = hge_->Texture_Create(4, 4);
  hge_->Texture_Free(tex);
  Draw(tex);
  Draw(tex + 1000);
  hge_->Gfx_EndScene();
  EXPECT_TRUE(log_->quads.empty());
  EXPECT_EQ(log_->scenes_begun, 1);
  EXPECT_EQ(log_->scenes_ended, 1);
  EXPECT_EQ(hge_->Texture_GetWidth(tex), 0);
}

// Sizes such as 37 by 11 are not powers of two, so a size rounded up for the texture would show
// here.
TEST_F(NullVideo, TexturesKeepTheirImageSizes) {
  const HTEXTURE png = LoadFile("a.png", testimg::Encode("png", 37, 11));
  const HTEXTURE bmp = LoadFile("b.bmp", testimg::Encode("bmp", 5, 7));
  const std::vector<uint8_t> tga = testimg::EncodeTga();
  // The non-zero size makes Texture_Load read the first argument as image bytes in memory instead
  // of a file name.
  const HTEXTURE mem =
      hge_->Texture_Load(reinterpret_cast<const char*>(tga.data()), static_cast<DWORD>(tga.size()));
  const HTEXTURE made = hge_->Texture_Create(64, 32);
  ASSERT_NE(png, 0u) << hge_->System_GetErrorMessage();
  ASSERT_NE(bmp, 0u) << hge_->System_GetErrorMessage();
  ASSERT_NE(mem, 0u) << hge_->System_GetErrorMessage();
  ASSERT_NE(made, 0u);
  EXPECT_EQ(hge_->Texture_GetWidth(png), 37);
  EXPECT_EQ(hge_->Texture_GetHeight(png, true), 11);
  EXPECT_EQ(hge_->Texture_GetWidth(bmp, true), 5);
  EXPECT_EQ(hge_->Texture_GetHeight(bmp), 7);
  EXPECT_EQ(hge_->Texture_GetWidth(mem), 2);
  EXPECT_EQ(hge_->Texture_GetHeight(made), 32);
  EXPECT_EQ(log_->textures_alive, 4);
  hge_->Texture_Free(png);
  EXPECT_EQ(log_->textures_alive, 3);
}

TEST_F(NullVideo, BadTextureFilesFailWithAReason) {
  std::vector<uint8_t> corrupt = testimg::Encode("png");
  // Half a PNG is still recognised as one, so it fails in decoding and not as an unknown format.
  corrupt.resize(corrupt.size() / 2);
  struct Case {
    const char* name;
    std::vector<uint8_t> bytes;
    const char* reason;
  } cases[] = {
      {"cut.png", corrupt, "decoding failed"},
      {"huge.png", testimg::HugePngHeader(), "refused"},
      {"text.png", {'n', 'o', 't', ' ', 'a', 'n', ' ', 'i', 'm', 'a', 'g', 'e'}, "unknown"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(LoadFile(c.name, c.bytes), 0u) << c.name;
    EXPECT_NE(std::string(hge_->System_GetErrorMessage()).find(c.reason), std::string::npos)
        << c.name << ": " << hge_->System_GetErrorMessage();
  }
  EXPECT_EQ(hge_->Texture_Load((dir_ / "missing.png").c_str()), 0u);
  EXPECT_EQ(hge_->Texture_Create(0, 10), 0u);
  // Failed loads must not leave a texture behind.
  EXPECT_EQ(log_->textures_alive, 0);
}

TEST_F(NullVideo, PacksComeBeforeFilesAndMatchNamesLoosely) {
  fs::create_directories(dir_ / "gfx");
  testimg::WriteAll(dir_ / "gfx" / "pic.txt", {'d', 'i', 's', 'k'});
  const std::string pack = (dir_ / "pack.zip").string();
  {
    int err = 0;
    zip_t* z = zip_open(pack.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &err);
    ASSERT_NE(z, nullptr);
    static const char kText[] = "packed";
    // The length 6 leaves out the terminating zero. libzip reads the buffer only in zip_close, so
    // it has to live until then; the last argument 0 keeps libzip from freeing it.
    zip_source_t* src = zip_source_buffer(z, kText, 6, 0);
    // The entry differs from the file on disk in letter case and has no leading slash, the two
    // things the lookups below depend on.
    ASSERT_GE(zip_file_add(z, (dir_.relative_path() / "GFX" / "Pic.TXT").c_str(), src, 0), 0);
    ASSERT_EQ(zip_close(z), 0);
  }
  std::string windows_name = "\\";  // as data paths spell it
  windows_name += (dir_.relative_path() / "gfx").string();
  windows_name += "\\pic.txt";
  // Copies the resource into a string before freeing it; "(none)" stands for a null result.
  auto load = [&](const std::string& name) {
    DWORD size = 0;
    void* data = hge_->Resource_Load(name.c_str(), &size);
    std::string text = data ? std::string(static_cast<char*>(data), size) : "(none)";
    hge_->Resource_Free(data);
    return text;
  };
  EXPECT_EQ(load(windows_name), "disk");
  ASSERT_TRUE(hge_->Resource_AttachPack(pack.c_str()));
  // Without its leading backslash the name is relative and matches the pack entry despite the
  // other case and slashes.
  EXPECT_EQ(load(windows_name.substr(1)), "packed");
  EXPECT_EQ(load(windows_name), "disk");  // the pack holds a relative name
  hge_->Resource_RemovePack(pack.c_str());
  EXPECT_EQ(load(windows_name.substr(1)), "(none)");
  EXPECT_EQ(load((dir_ / "nothing").string()), "(none)");
  EXPECT_FALSE(hge_->Resource_AttachPack((dir_ / "no.zip").c_str()));
}

TEST_F(NullVideo, SnapshotWritesTheLastFrameToTheFirstFreeName) {
  ASSERT_TRUE(hge_->Gfx_BeginScene());
  hge_->Gfx_Clear(0x00112233);
  hge_->Gfx_EndScene();
  const fs::path cwd = fs::current_path();
  fs::current_path(dir_);
  // Only the existence of this file matters: it takes number 000, so the unnamed snapshot has to
  // move on to shot001.bmp.
  testimg::WriteAll("shot000.bmp", {1});
  fs::create_directories("snaps");
  const bool shot = hge_->System_Snapshot();
  const bool named = hge_->System_Snapshot("snaps\\named.bmp");
  // Restored before the assertions, since a failing ASSERT would return with the process still
  // inside a folder that TearDown deletes.
  fs::current_path(cwd);
  ASSERT_TRUE(shot);
  ASSERT_TRUE(named);
  const std::vector<uint8_t> bmp = testimg::ReadAll(dir_ / "shot001.bmp");
  EXPECT_EQ(testimg::ReadAll(dir_ / "snaps" / "named.bmp"), bmp);
  // A 54-byte header, then 600 rows of 800 x 3 = 2400 bytes. 2400 is a multiple of 4, so the rows
  // need no padding.
  ASSERT_EQ(bmp.size(), 54u + 800 * 3 * 600);
  // The width is stored low byte first: 0x20 and 0x03 give 0x0320 = 800.
  EXPECT_EQ(bmp[18] | (bmp[19] << 8), 800);
  EXPECT_EQ(bmp[22] | (bmp[23] << 8), 600);
  EXPECT_EQ(bmp[54], 0x33);  // blue, green, red
  EXPECT_EQ(bmp[55], 0x22);
  EXPECT_EQ(bmp[56], 0x11);
}

}  // namespace
}  // namespace platform
