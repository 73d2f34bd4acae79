/*
 * Keeps the one scanner's state in ten globals and copies them to and from a Scanner_State value,
 * so the parser can scan ahead and then return to a saved token.
 */
#include "source/tokens.h"

namespace Tokens {

Source_Location Scan_Position = No_Location;
Token_Kind Current_Token = NO_TOKEN;
Source_Location Token_Location = No_Location;
Source_Location Line_Start_Location = No_Location;
Column_Number Line_Start_Column = 0;
Source_Location Line_First_Non_Blank = No_Location;
Node_Id Current_Token_Node = Empty;
Name_Id Current_Token_Name = Error_Name;
Token_Kind Previous_Token = NO_TOKEN;
Source_Location Previous_Token_Location = No_Location;

Scanner_State Save_Scan_State() {
  // Brace initialization fills fields in declaration order, so this list must follow
  // Scanner_State's order; two same-typed fields swapped would still compile.
  return {Scan_Position,     Current_Token,          Token_Location,     Line_Start_Location,
          Line_Start_Column, Line_First_Non_Blank,   Current_Token_Node, Current_Token_Name,
          Previous_Token,    Previous_Token_Location};
}

// Fields are assigned by name, so order does not matter here; a new Scanner_State field needs a
// line here and in Save_Scan_State.
void Restore_Scan_State(const Scanner_State &State) {
  Scan_Position = State.Scan_Position;
  Current_Token = State.Current_Token;
  Token_Location = State.Token_Location;
  Line_Start_Location = State.Line_Start_Location;
  Line_Start_Column = State.Line_Start_Column;
  Line_First_Non_Blank = State.Line_First_Non_Blank;
  Current_Token_Node = State.Current_Token_Node;
  Current_Token_Name = State.Current_Token_Name;
  Previous_Token = State.Previous_Token;
  Previous_Token_Location = State.Previous_Token_Location;
}

} // namespace Tokens
