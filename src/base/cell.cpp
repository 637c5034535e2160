/*
 * Does arithmetic, conversion and formatting on cells whose type is known only at run time.
 * Classify reduces a cell to one of four numeric kinds; the operators then choose a common kind
 * for both operands, compute in it and return a cell of that kind. CellNumber and CellCurrency use
 * the same reduction, so text that is not a number throws TypeMismatchError from them as it does
 * from the operators. Format catches that error and gives the text back, and CellText does not
 * reduce at all.
 */
#include "base/cell.hpp"

#include <cmath>

#include "base/format.hpp"
#include "base/number_text.hpp"

namespace zephora {
namespace {

// The order here carries no meaning; AddRank and MulRank decide which kind wins.
enum class Kind { Int16, Single, Double, Currency };

// Reads a text cell as a number only when all of it is a number.
double TextNumber(const std::string& text) {
  // Blanks and tabs are dropped at both ends only. What remains may be one sign, digits and one
  // point: " -12.5 " reads as -12.5, while "1,000", "1e3", "- 5" and "1.2.3" throw.
  std::size_t i = 0;
  while (i < text.size() && (text[i] == ' ' || text[i] == '\t')) ++i;
  std::size_t j = text.size();
  while (j > i && (text[j - 1] == ' ' || text[j - 1] == '\t')) --j;
  const std::string core = text.substr(i, j - i);
  if (core.empty()) {
    throw TypeMismatchError();
  }
  std::size_t k = 0;
  if (core[k] == '-' || core[k] == '+') ++k;
  bool digits = false;
  bool point = false;
  for (; k < core.size(); ++k) {
    // The cast matters because isdigit is undefined for a negative char, which accented letters
    // can be.
    if (std::isdigit(static_cast<unsigned char>(core[k])) != 0) {
      digits = true;
    } else if (core[k] == '.' && !point) {
      point = true;
    } else {
      throw TypeMismatchError();
    }
  }
  // Catches text such as "-" or ".", which passes the loop without a single digit.
  if (!digits) {
    throw TypeMismatchError();
  }
  return CheckedDouble(ReadNumber(core));
}

// Each operand reduced to one of the four arithmetic kinds.
struct Operand {
  // Only the member that kind names holds the value; the others stay at zero. Read an operand
  // through AsDouble or AsCurrency unless its kind has just been checked.
  Kind kind = Kind::Int16;
  Int16 i16 = 0;
  Single single = 0;
  double dbl = 0;
  Currency currency;
};

Operand MakeInt16(Int16 v) {
  Operand o;
  o.kind = Kind::Int16;
  o.i16 = v;
  return o;
}
Operand MakeSingle(Single v) {
  Operand o;
  o.kind = Kind::Single;
  o.single = v;
  return o;
}
Operand MakeDouble(double v) {
  Operand o;
  o.kind = Kind::Double;
  o.dbl = v;
  return o;
}
Operand MakeCurrency(Currency v) {
  Operand o;
  o.kind = Kind::Currency;
  o.currency = v;
  return o;
}

Operand Classify(const Cell& cell) {
  struct Visitor {
    // An empty cell counts as an Int16 zero. That is the lowest rank, so it never changes the kind
    // of a sum or product.
    Operand operator()(std::monostate) const { return MakeInt16(0); }
    Operand operator()(Int16 v) const { return MakeInt16(v); }
    Operand operator()(Single v) const { return MakeSingle(v); }
    Operand operator()(Currency v) const { return MakeCurrency(v); }
    Operand operator()(Double v) const { return MakeDouble(v); }
    // A date joins in as its serial number, so a date plus 1 gives a Double and no longer a Date.
    Operand operator()(Date v) const { return MakeDouble(static_cast<double>(v.serial)); }
    Operand operator()(const std::string& v) const { return MakeDouble(TextNumber(v)); }
  };
  return std::visit(Visitor{}, cell);
}

double AsDouble(const Operand& o) {
  switch (o.kind) {
    case Kind::Int16:
      return o.i16;
    case Kind::Single:
      return static_cast<double>(o.single);
    case Kind::Double:
      return o.dbl;
    case Kind::Currency:
      return o.currency.ToDouble();
  }
  return 0;
}

Currency AsCurrency(const Operand& o) {
  switch (o.kind) {
    case Kind::Int16:
      return ToCurrency(o.i16);
    case Kind::Single:
      return ToCurrency(o.single);
    case Kind::Double:
      return ToCurrency(o.dbl);
    case Kind::Currency:
      return o.currency;
  }
  return Currency{};
}

// In sums and differences Currency outranks Double, so Currency plus Double is worked out in
// Currency, with the Double converted first.
int AddRank(Kind k) {
  switch (k) {
    case Kind::Int16:
      return 0;
    case Kind::Single:
      return 1;
    case Kind::Double:
      return 2;
    case Kind::Currency:
      return 3;
  }
  return 0;
}

// Products swap the top two ranks: Currency times Double gives a Double, while Currency times
// Single stays Currency.
int MulRank(Kind k) {
  switch (k) {
    case Kind::Int16:
      return 0;
    case Kind::Single:
      return 1;
    case Kind::Currency:
      return 2;
    case Kind::Double:
      return 3;
  }
  return 0;
}

Cell AddOrSubtract(const Cell& left, const Cell& right, bool subtract) {
  const Operand a = Classify(left);
  const Operand b = Classify(right);
  const Kind kind = AddRank(a.kind) >= AddRank(b.kind) ? a.kind : b.kind;
  switch (kind) {
    case Kind::Int16: {
      // The sum is formed in int, so 30000 + 10000 reaches ToInt16 as 40000 instead of wrapping
      // beforehand.
      const int result = subtract ? a.i16 - b.i16 : a.i16 + b.i16;
      return ToInt16(static_cast<double>(result));
    }
    case Kind::Single: {
      // Both operands are widened to double and the result is narrowed once, at the end.
      const double result = subtract ? AsDouble(a) - AsDouble(b) : AsDouble(a) + AsDouble(b);
      return ToSingle(result);
    }
    case Kind::Double: {
      const double result = subtract ? AsDouble(a) - AsDouble(b) : AsDouble(a) + AsDouble(b);
      return CheckedDouble(result);
    }
    case Kind::Currency:
      return subtract ? AsCurrency(a) - AsCurrency(b) : AsCurrency(a) + AsCurrency(b);
  }
  return std::monostate{};
}

}  // namespace

Cell operator+(const Cell& a, const Cell& b) { return AddOrSubtract(a, b, false); }
Cell operator-(const Cell& a, const Cell& b) { return AddOrSubtract(a, b, true); }

Cell operator*(const Cell& left, const Cell& right) {
  const Operand a = Classify(left);
  const Operand b = Classify(right);
  const Kind kind = MulRank(a.kind) >= MulRank(b.kind) ? a.kind : b.kind;
  switch (kind) {
    case Kind::Int16:
      return ToInt16(static_cast<double>(a.i16) * b.i16);
    case Kind::Single:
      return ToSingle(AsDouble(a) * AsDouble(b));
    case Kind::Currency:
      return AsCurrency(a) * AsCurrency(b);
    case Kind::Double:
      return CheckedDouble(AsDouble(a) * AsDouble(b));
  }
  return std::monostate{};
}

Cell operator/(const Cell& left, const Cell& right) {
  const Operand a = Classify(left);
  const Operand b = Classify(right);
  // Division uses no rank. Two operands of the small kinds are divided as Singles, so Int16 7 / 2
  // gives 3.5 and not 3; as soon as one is Double or Currency, both are divided as doubles.
  const bool smallA = a.kind == Kind::Int16 || a.kind == Kind::Single;
  const bool smallB = b.kind == Kind::Int16 || b.kind == Kind::Single;
  if (smallA && smallB) {
    return DivideSingle(static_cast<Single>(AsDouble(a)), static_cast<Single>(AsDouble(b)));
  }
  return Divide(AsDouble(a), AsDouble(b));
}

double CellNumber(const Cell& cell) { return AsDouble(Classify(cell)); }

Currency CellCurrency(const Cell& cell) { return AsCurrency(Classify(cell)); }

// Works on the cell's own type, so an empty cell gives "" and not "0", a date keeps its date form
// and text comes back unchanged.
std::string CellText(const Cell& cell) {
  struct Visitor {
    std::string operator()(std::monostate) const { return ""; }
    std::string operator()(Int16 v) const { return std::to_string(v); }
    std::string operator()(Single v) const { return NumberText(v); }
    std::string operator()(Currency v) const { return NumberText(v); }
    std::string operator()(Double v) const { return NumberText(v); }
    std::string operator()(Date v) const { return ShortDateText(v); }
    std::string operator()(const std::string& v) const { return v; }
  };
  return std::visit(Visitor{}, cell);
}

std::string Format(const Cell& value, std::string_view mask) {
  struct Visitor {
    std::string_view mask;
    // Under a mask an empty cell is formatted as zero, unlike in CellText.
    std::string operator()(std::monostate) const { return Format(0.0, mask); }
    std::string operator()(Int16 v) const { return Format(v, mask); }
    std::string operator()(Single v) const { return Format(v, mask); }
    std::string operator()(Currency v) const { return Format(v, mask); }
    std::string operator()(Double v) const { return Format(v, mask); }
    std::string operator()(Date v) const { return Format(v, mask); }
    std::string operator()(const std::string& text) const {
      // The mask decides how text is read. Under a date mask it must parse as a date, and text
      // that does not is returned as it stands, even if it is a number.
      if (IsDateMask(mask)) {
        if (const auto date = ParseDate(text)) {
          return Format(*date, mask);
        }
        return text;
      }
      // Text goes through the same strict reading as in arithmetic: "12.5" is formatted as a
      // number, "n/a" is returned as typed. Only the type mismatch is caught; any other exception
      // reaches the caller.
      try {
        return Format(CellNumber(Cell{text}), mask);
      } catch (const TypeMismatchError&) {
        return text;
      }
    }
  };
  return std::visit(Visitor{mask}, value);
}

}  // namespace zephora
