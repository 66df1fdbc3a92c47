// Texts to numbers, flags and colours. A text that does not parse gives zero, and blanks around it are
// allowed.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "platform/ui/geometry.h"

// The lenient family: whole numbers may carry group separators and a fraction of zeros ("1,234.00").
namespace brisko::StringExtension {

// The empty text and "none".
bool IsEmptyString(std::string_view text);
bool ToBool(std::string_view text);

uint8_t ToByte(std::string_view text);  // sign and digits only
int8_t ToSbyte(std::string_view text);
int16_t ToShort(std::string_view text);
uint16_t ToUShort(std::string_view text);
int32_t ToInt(std::string_view text);
uint32_t ToUInt(std::string_view text);
int64_t ToLong(std::string_view text);
uint64_t ToULong(std::string_view text);

float ToFloat(std::string_view text);    // no group separators
double ToDouble(std::string_view text);  // also "¤5", and "(5)" for -5
long double ToDecimal(std::string_view text);

// "RRGGBB" or "RRGGBBAA", without "#". Throws std::invalid_argument.
Color HexToColor(std::string_view hex);

}  // namespace brisko::StringExtension

// The plain family: whole numbers are a sign and digits.
namespace brisko::StringExtensions {

using StringExtension::ToBool;
int32_t ToInt32(std::string_view text);
int64_t ToInt64(std::string_view text);
float ToFloat(std::string_view text);
double ToDouble(std::string_view text);
// A colour name, or "#" and RGB, RGBA, RRGGBB or RRGGBBAA; white for anything else.
Color ToColor(std::string_view text);

std::string ToByteLengthString(int64_t size);  // "1023B", "1KB", "1.50MB"
// Scrambles every byte; those that are then not UTF-8 are lost.
std::string ToEncrypt(std::string_view text);
std::string GetMD5(std::string_view text);

}  // namespace brisko::StringExtensions
