#pragma once
#include <optional>
#include <string_view>

namespace eng {

// Numbers typed on the command line, read one way for every option: plain decimal text, nothing else.
// Whole numbers are an optional sign and digits; real numbers may add a fraction and an exponent
// ("-12", "0.5", "2.5e1"). Refused: empty text, spaces, hexadecimal ("0x10"), "inf" and "nan", trailing
// characters and values outside [min, max]. A real number too small to be told from zero reads as zero.
class DecimalNumber {
 public:
  static std::optional<long long> Whole(std::string_view text, long long min, long long max);
  static std::optional<double> Real(std::string_view text, double min, double max);
};

}  // namespace eng
