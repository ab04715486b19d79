// Rasterising a sheet: every frame's layers are drawn by librsvg into the frame's cell of
// one cairo image (each SVG's view box fitted to the cell, drawing clipped to it, nothing
// bleeding into a neighbour), then written as PNG (cairo's writer: no time stamp, so the
// same input gives the same bytes) or as JPEG through libturbojpeg.
#pragma once

#include <string>
#include <vector>

#include "tools/svgbake/manifest.h"
#include "tools/svgbake/pack.h"

namespace svgbake {

// Draws and writes the sheet; dir is the manifest's folder. Answers false with error set.
// used collects the SVG files read (for the build's dependency file).
bool BakeSheet(const Sheet& sheet, const Layout& layout, const std::string& dir,
               const std::string& outputPath, std::vector<std::string>& used, std::string& error);

// Lays PNG files out on a checkered backdrop, each enlarged zoom times, for looking at art.
bool WriteContactSheet(const std::vector<std::string>& pngs, int zoom,
                       const std::string& outputPath, std::string& error);

}  // namespace svgbake
