// What a printed page says, read as a reader reads it: the demo's printout tests compare what the
// report laid out, not a copy of the code's arithmetic.
#pragma once

#include "platform/print/PageModel.h"

#include <optional>
#include <string>
#include <vector>

namespace pruebademo {

// The texts of a laid-out document, one printed line per baseline (top to bottom), each line's texts
// from left to right.
std::vector<std::vector<std::string>> RenglonesImpresos(const print::Document& d);

// A printed amount ("200,000.00", "-1,912.50") as a number of cents; nullopt for any other text.
std::optional<long long> Centavos(const std::string& texto);

// A printed line's texts joined by " | ", as a failure shows it.
std::string Linea(const std::vector<std::string>& r);

// The whole document, one printed line a line.
std::string TextoImpreso(const print::Document& d);

}  // namespace pruebademo
