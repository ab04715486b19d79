/*
 * Serialises a module in one pass: title, 31 instrument headers, order list, tag, patterns, then
 * sample data. Nothing marks where a section begins, so the order of the writes and each fixed
 * width are the format itself.
 */
#include "mod_writer.h"

#include <algorithm>
#include <cmath>

namespace sfxgen {

namespace {

// High byte first, as the format wants; values above 65535 lose their upper bits.
void Put16(std::vector<char>& out, size_t value) {
  out.push_back(char((value >> 8) & 0xFF));
  out.push_back(char(value & 0xFF));
}

void PutText(std::vector<char>& out, const std::string& text, size_t size) {
  for (size_t i = 0; i < size; ++i) out.push_back(i < text.size() ? text[i] : '\0');
}

// Amiga periods, C-1 = 856, each semitone down by the twelfth root of two.
int Period(int note) { return int(std::lround(856.0 * std::pow(2.0, -note / 12.0))); }

}  // namespace

std::vector<char> WriteMod(const Module& m) {
  std::vector<char> out;
  PutText(out, m.title, 20);
  for (size_t i = 0; i < 31; ++i) {
    if (i < m.instruments.size()) {
      const ModInstrument& ins = m.instruments[i];
      PutText(out, ins.name, 22);
      // Lengths and loop points are counted in 16-bit words, so 2304 bytes are written as 1152.
      Put16(out, ins.data.size() / 2);
      out.push_back(0);  // finetune
      out.push_back(char(std::clamp(ins.volume, 0, 64)));
      const bool loops = ins.loop_length >= 4;
      Put16(out, loops ? ins.loop_start / 2 : 0);
      Put16(out, loops ? ins.loop_length / 2 : 1);
    } else {
      PutText(out, "", 22);
      Put16(out, 0), out.push_back(0), out.push_back(0), Put16(out, 0), Put16(out, 1);
    }
  }
  out.push_back(char(m.orders.size()));
  out.push_back(127);
  for (size_t i = 0; i < 128; ++i) out.push_back(char(i < m.orders.size() ? m.orders[i] : 0));
  PutText(out, "M.K.", 4);
  for (const ModPattern& p : m.patterns) {
    for (const auto& row : p.cells) {
      for (const ModCell& c : row) {
        const int period = c.note >= 0 ? Period(c.note) : 0;
        // The instrument number is split over two bytes: 17 (0x11) puts 0x10 here and its low 1 in
        // the upper half of the third byte.
        out.push_back(char((c.instrument & 0xF0) | ((period >> 8) & 0x0F)));
        out.push_back(char(period & 0xFF));
        out.push_back(char(((c.instrument & 0x0F) << 4) | (c.effect & 0x0F)));
        out.push_back(char(c.param & 0xFF));
      }
    }
  }
  for (const ModInstrument& ins : m.instruments)
    for (int8_t s : ins.data) out.push_back(char(s));
  return out;
}

}  // namespace sfxgen
