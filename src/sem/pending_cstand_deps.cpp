// Stand-in for the scanner (see pending_cstand_deps.h).
#include "sem/pending_cstand_deps.h"

#include "names/uintp.h"
#include "names/urealp.h"
#include "source/sinput.h"
#include "source/tokens.h"
#include "tree/node_constructors.h"
#include "tree/sinfo.h"

namespace Scn {

namespace {

// Returns 99 for anything that is no hexadecimal digit; no Base up to 16 accepts that, so the
// digit loop stops there.
int32_t Digit_Value(char C) {
  if (C >= '0' && C <= '9') return C - '0';
  if (C >= 'A' && C <= 'F') return C - 'A' + 10;
  if (C >= 'a' && C <= 'f') return C - 'a' + 10;
  return 99;
}

} // namespace

// Scans numeric literals only, well formed ones (decimal or based, with
// point and exponent): what the conversion of real literal texts needs.
// Anything else is an internal assertion failure.
void Scan() {
  using namespace Tokens;
  const Sinput::Source_Buffer &Text = Sinput::Current_Source_Text;
  // The token just scanned becomes the previous one before its location is overwritten.
  Previous_Token = Current_Token;
  Previous_Token_Location = Token_Location;
  Token_Location = Scan_Position;
  Source_Location P = Scan_Position;
  pragma_Assert(Text[P] >= '0' && Text[P] <= '9');

  int32_t Base = 10;
  Uint Value = Uintp::Uint_0;
  int32_t Scale = 0;
  bool Point_Seen = false;
  // Digits of Base with underlines between them; a point once.
  auto Scan_Digits = [&] {
    for (;;) {
      char C = Text[P];
      if (C == '_') {
        P++;
      } else if (C == '.' && !Point_Seen && Text[P + 1] != '.') {
        Point_Seen = true;
        P++;
      } else if (Digit_Value(C) < Base) {
        Value = Uintp::Add_Uint_Int(Uintp::Multiply_Uint_Int(Value, Base), Digit_Value(C));
        // Each digit after the point lowers Scale: 3.14 gives Value 314 and Scale -2.
        if (Point_Seen) Scale--;
        P++;
      } else {
        return;
      }
    }
  };
  Scan_Digits();
  if (Text[P] == '#') {
    pragma_Assert(!Point_Seen);
    // The digits before '#' were read in base 10 and give the base: 16#FF# makes Base 16, then
    // Value 255.
    Base = Uintp::To_Int(Value);
    pragma_Assert(Base >= 2 && Base <= 16);
    Value = Uintp::Uint_0;
    P++;
    Scan_Digits();
    pragma_Assert(Text[P] == '#');
    P++;
  }
  int32_t Exponent = Scale;
  if (Text[P] == 'E' || Text[P] == 'e') {
    P++;
    bool Negative = Text[P] == '-';
    if (Text[P] == '+' || Text[P] == '-') P++;
    pragma_Assert(Text[P] >= '0' && Text[P] <= '9');
    int32_t E = 0;
    for (; Text[P] >= '0' && Text[P] <= '9'; P++)
      E = E * 10 + (Text[P] - '0');
    // 3.14E1 gives Exponent -2 + 1 = -1.
    Exponent += Negative ? -E : E;
  }
  Scan_Position = P;
  // The value is Value times Base to the power Exponent; a real keeps it as Value over Base to the
  // power -Exponent, so 3.14E1 is 314 over 10 to the 1.
  if (Point_Seen) {
    Current_Token = TOK_REAL_LITERAL;
    Current_Token_Node = Node_Constructors::Make_Real_Literal(
        Token_Location, Urealp::From_Components(Value, Uintp::From_Int(-Exponent), Base, false));
  } else {
    // 2E3 gives 2 times 10 to the 3, that is 2000; 16#F#E1 gives 15 times 16, that is 240.
    pragma_Assert(Exponent >= 0);
    Current_Token = TOK_INTEGER_LITERAL;
    Current_Token_Node = Node_Constructors::Make_Integer_Literal(
        Token_Location,
        Uintp::Multiply(Value, Uintp::Power_Int_Uint(Base, Uintp::From_Int(Exponent))));
  }
  Current_Token_Name = Error_Name;
}

} // namespace Scn
