// Fills a text from the data that holds numbers ("Chapter %d, level %d"). Only the
// program's own conversions are taken: %d and %i (with flags and width), in order, as many
// as there are numbers; "%%" gives "%". Anything else, a stray %s or a conversion beyond the
// numbers given, is copied as it stands, so a broken text shows as written and never reads
// past its arguments. The result is meant to be printed literally.
#pragma once

#include <initializer_list>
#include <string>

std::string fillNumberText(const std::string& format, std::initializer_list<int> numbers);
