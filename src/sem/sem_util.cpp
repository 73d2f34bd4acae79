#include "sem/sem_util.h"

#include "names/namet.h"
#include "names/urealp.h"
#include "source/scn.h"
#include "source/sinput.h"
#include "source/tokens.h"
#include "tree/sinfo.h"

#include <string>

namespace Sem_Util {

Entity_Id Name_Current_Entity(Name_Id Name) { return Namet::Get_Name_Info(Name); }

void Set_Name_Current_Entity(Name_Id Name, Entity_Id E) { Namet::Set_Name_Info(Name, E); }

namespace {

// Points the scanner at a private text for the life of the guard and puts
// the text it was reading back afterwards, also when the scan fails. While
// the private text is current, a message posted by the scanner is refused by
// the message store as an internal error (its location would mean nothing).
class Private_Text {
public:
  explicit Private_Text(std::string_view Text) : Saved(Sinput::Current_Source_Text) {
    // Positions 1 .. length hold the text, then the end-of-file character.
    Buffer.reserve(Text.size() + 1);
    Buffer.append(Text);
    Buffer.push_back('\x1A');
    Sinput::Current_Source_Text = {Buffer.data(), 1};
  }
  ~Private_Text() { Sinput::Current_Source_Text = Saved; }
  Private_Text(const Private_Text &) = delete;
  Private_Text &operator=(const Private_Text &) = delete;

private:
  Sinput::Source_Buffer Saved;
  std::string Buffer;
};

} // namespace

Node_Id Real_Literal_From_Text(std::string_view Text) {
  Private_Text Guard(Text);
  Tokens::Scan_Position = 1;
  bool Negative = false;
  if (Sinput::Current_Source_Text[1] == '-') {
    Negative = true;
    Tokens::Scan_Position = 2;
  }
  Scn::Scan();
  pragma_Assert(Tokens::Current_Token == Tokens::TOK_REAL_LITERAL);
  Node_Id Literal = Tokens::Current_Token_Node;
  if (Negative) Sinfo::Set_Realval(Literal, Urealp::Negate(Sinfo::Realval(Literal)));
  return Literal;
}

} // namespace Sem_Util
