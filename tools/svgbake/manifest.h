// Sheet manifests: the plain-text description of one generated picture (a PNG sprite sheet
// or a JPEG picture) and of the sprites cut from it. One directive a line; a '#' opening a
// line, or "# " after a directive, starts a comment; files are relative to the manifest:
//
//   texture <name> <output path>     the TEXTURES key and the file, relative to the data folder
//   width <px>                       sheet width (default: the widest sprite's frame row)
//   background #rrggbb               painted under every frame (JPEG pictures have no alpha)
//   quality <1..100>                 JPEG quality (default 92)
//   sprite <name> <w> <h>            a sprite of frames w x h; the lines below refine it
//     hotspot center | <x> <y>       -1001 / the given point (default -1000 -1000: top-left)
//     counter <ms> | <fx name>       frame counter (default "no_anim")
//     blend <n> | pos <x> <y> | line <fx name>
//     frame <layer> [<layer> ...]    one frame: layers composited in order, each
//                                    file.svg[#element id][[x,y,w,h]][@opacity]; the
//                                    bracketed part crops the drawing to that rectangle
//                                    of the SVG (in its own pixels, shaped like the
//                                    frame), so one SVG can give a
//                                    window frame's nine parts
//
// Parsing never throws: the first fault is returned as "file:line: text".
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace svgbake {

struct Layer {
  std::string file;  // relative to the manifest's folder
  std::string id;    // "" = the whole document
  double opacity = 1.0;
  bool cropped = false;
  double crop[4] = {0, 0, 0, 0};  // x, y, w, h in the SVG's own pixels
};

struct Sprite {
  std::string name;
  int w = 0, h = 0;
  std::vector<std::vector<Layer>> frames;
  int hotX = -1000, hotY = -1000;
  std::string counter = "no_anim";  // a number is written as a number
  int blend = 0;
  int posX = 0, posY = 0;
  std::string line;
};

struct Sheet {
  std::string texture;
  std::string output;
  int width = 0;                       // 0 = automatic
  std::optional<unsigned> background;  // 0xRRGGBB
  int quality = 92;
  std::vector<Sprite> sprites;

  bool IsJpeg() const;
};

// Parses manifest text; on a fault answers false and sets error.
bool ParseManifest(const std::string& text, const std::string& fileName, Sheet& sheet,
                   std::string& error);

}  // namespace svgbake
