#include "parser/par.h"

#include "driver/debug.h"
#include "driver/features.h"
#include "driver/fname.h"
#include "driver/options.h"
#include "names/snames.h"
#include "parser/par_ch10.h"
#include "parser/par_ch2.h"
#include "parser/par_end_handling.h"
#include "parser/par_labels.h"
#include "parser/par_resync.h"
#include "parser/par_unit_loading.h"
#include "source/errout.h"
#include "source/scanned_unit.h"
#include "source/sinput.h"
#include "tree/atree.h"
#include "tree/elists.h"
#include "tree/nlists.h"
#include "tree/sinfo.h"

using namespace Tokens;

namespace Par {

Scope_Table Scope("Scope");
Scope_Entry Last_Popped_Entry{};
Expression_Form Last_Expression_Form = EF_SIMPLE_NAME;

bool Configuration_Mode = false;
int32_t Units_Started = 0;
Elist_Id Label_List = No_Elist;

bool Pending_Spec_Active = false;
Node_Id Pending_Spec_Declaration = Empty;
Node_Id Pending_Spec_Name = Empty;
Source_Location Pending_Spec_Location = No_Location;
Column_Number Pending_Spec_Column = 0;
Source_Location Pending_Spec_Semicolon = No_Location;
int32_t Pending_Spec_Message = No_Message;

int32_t Created_Name_Counter = 0;
int32_t Missing_Begin_Message = No_Message;

int32_t Nesting_Depth = 0;

void Report_Too_Deep_Nesting() {
  Errout::Post_Message_At_Current_Token("construct nested too deeply");
  throw Error_Resync{};
}

namespace {

// The state of the call of Par that is interrupted by a nested call (a call
// that loads another unit), put back when the nested call returns, however
// it ends. The scope stack is handed over whole, and the nested call starts
// with fresh storage for it.
class Enclosing_Call_State {
public:
  Enclosing_Call_State()
      : Scope_State(Scope.Save()), Popped(Last_Popped_Entry), Form(Last_Expression_Form),
        Config(Configuration_Mode), Started(Units_Started), Labels(Label_List),
        Spec_Active(Pending_Spec_Active), Spec_Declaration(Pending_Spec_Declaration),
        Spec_Name(Pending_Spec_Name), Spec_Location(Pending_Spec_Location),
        Spec_Column(Pending_Spec_Column), Spec_Semicolon(Pending_Spec_Semicolon),
        Spec_Message(Pending_Spec_Message), Created_Names(Created_Name_Counter),
        Begin_Message(Missing_Begin_Message), Resync_Location(Resync::Last_Resync_Location),
        End_Kind(End_Handling::Found_End_Kind), End_Name(End_Handling::Found_End_Name),
        End_Column(End_Handling::Found_End_Column), End_Location(End_Handling::Found_End_Location),
        End_Well_Formed(End_Handling::Found_End_Well_Formed),
        End_Scan_State(End_Handling::Found_End_Scan_State), Action(End_Handling::End_Action) {}

  ~Enclosing_Call_State() {
    Scope.Restore(Scope_State);
    Last_Popped_Entry = Popped;
    Last_Expression_Form = Form;
    Configuration_Mode = Config;
    Units_Started = Started;
    Label_List = Labels;
    Pending_Spec_Active = Spec_Active;
    Pending_Spec_Declaration = Spec_Declaration;
    Pending_Spec_Name = Spec_Name;
    Pending_Spec_Location = Spec_Location;
    Pending_Spec_Column = Spec_Column;
    Pending_Spec_Semicolon = Spec_Semicolon;
    Pending_Spec_Message = Spec_Message;
    Created_Name_Counter = Created_Names;
    Missing_Begin_Message = Begin_Message;
    Resync::Last_Resync_Location = Resync_Location;
    End_Handling::Found_End_Kind = End_Kind;
    End_Handling::Found_End_Name = End_Name;
    End_Handling::Found_End_Column = End_Column;
    End_Handling::Found_End_Location = End_Location;
    End_Handling::Found_End_Well_Formed = End_Well_Formed;
    End_Handling::Found_End_Scan_State = End_Scan_State;
    End_Handling::End_Action = Action;
  }

  Enclosing_Call_State(const Enclosing_Call_State &) = delete;
  Enclosing_Call_State &operator=(const Enclosing_Call_State &) = delete;

private:
  Scope_Table::Saved_Table_State Scope_State;
  Scope_Entry Popped;
  Expression_Form Form;
  bool Config;
  int32_t Started;
  Elist_Id Labels;
  bool Spec_Active;
  Node_Id Spec_Declaration, Spec_Name;
  Source_Location Spec_Location;
  Column_Number Spec_Column;
  Source_Location Spec_Semicolon;
  int32_t Spec_Message, Created_Names, Begin_Message;
  Source_Location Resync_Location;
  Scope_End_Kind End_Kind;
  Node_Id End_Name;
  Column_Number End_Column;
  Source_Location End_Location;
  bool End_Well_Formed;
  Scanner_State End_Scan_State;
  End_Handling::End_Action_Kind Action;
};

// The Ada 83 flag (with the Ada 95 flag its negation) and the
// feature-recording flag of the enclosing parse, put back at the end of a
// parse in normal mode.
class Language_Flags {
public:
  Language_Flags() : Ada_83(Options::Ada_83_Mode), Recording(Features::Recording) {}
  ~Language_Flags() {
    Options::Ada_83_Mode = Ada_83;
    Options::Ada_95_Mode = !Ada_83;
    Features::Recording = Recording;
  }
  Language_Flags(const Language_Flags &) = delete;
  Language_Flags &operator=(const Language_Flags &) = delete;

private:
  bool Ada_83;
  bool Recording;
};

// What every call starts with.
void Start_Call(bool Configuration_Pragmas) {
  Configuration_Mode = Configuration_Pragmas;
  Units_Started = 0;
  Last_Expression_Form = EF_SIMPLE_NAME;
  Label_List = No_Elist;
  Pending_Spec_Active = false;
  Pending_Spec_Declaration = Empty;
  Pending_Spec_Name = Empty;
  Pending_Spec_Location = No_Location;
  Pending_Spec_Column = 0;
  Pending_Spec_Semicolon = No_Location;
  Pending_Spec_Message = No_Message;
  Created_Name_Counter = 0;
  Missing_Begin_Message = No_Message;
  Resync::Last_Resync_Location = No_Location;
  End_Handling::Found_End_Kind = E_DUMMY;
  End_Handling::Found_End_Name = Empty;
}

List_Id Parse_Configuration_Pragmas() {
  int32_t Errors_Before = Errout::Errors_Detected;
  List_Id Pragmas = Nlists::New_List();
  while (Current_Token != TOK_EOF) {
    if (Current_Token != TOK_PRAGMA) {
      Errout::Post_Message_At_Current_Token("only pragmas allowed in vedo.adc");
      return Error_List;
    }
    Node_Id Pragma = Ch2::Parse_Pragma();
    if (Errout::Errors_Detected > Errors_Before || Pragma == Error_Node) return Error_List;
    // The configuration pragmas are the first pragma names, up to Warnings.
    if (Sinfo::Chars(Pragma) > Snames::Last_Configuration_Pragma_Name) {
      Errout::Post_Message_At_Current_Token("only configuration pragmas allowed in vedo.adc");
      return Error_List;
    }
    Nlists::Append(Pragma, Pragmas);
  }
  return Pragmas;
}

} // namespace

void Start_Normal_Mode() {
  Start_Call(false);

  // Units of the predefined library are always parsed as Ada 95.
  if (Fname::Is_Predefined_File_Name(Sinput::File_Name(Sinput::Current_Source_File)))
    Options::Ada_83_Mode = false;
  else
    Options::Ada_83_Mode = Options::Ada_83_Requested;
  Options::Ada_95_Mode = !Options::Ada_83_Mode;

  // Features are recorded for the main unit only.
  Features::Recording = Options::Xref_Switch_9 && Scn::Scanned_Unit == Main_Unit;

  Scope.Init();
  Scope.Increment_Last();
  Scope[0] = Scope_Entry{E_DUMMY, false, 0, Empty, No_Location, No_Location};
  Label_List = Elists::New_Elmt_List();
}

List_Id Par(bool Configuration_Pragmas) {
  // The one-error-per-line rule of the diagnostics applies while parsing.
  Errout::Compiler_State = Errout::PARSING;
  Enclosing_Call_State Enclosing;

  if (Configuration_Pragmas) {
    Start_Call(true);
    return Parse_Configuration_Pragmas();
  }

  Language_Flags Flags;
  Start_Normal_Mode();

  (void)Ch10::Parse_Compilation_Unit();
  // Every construct pops the entries it pushed, whatever the input.
  if (Scope.Last() != 0) Internal_Error();

  if (Options::Operating_Mode_Setting != Options::CHECK_SYNTAX || Debug::Debug_Flags['f']) {
    Labels::Process_Labels();
    Unit_Loading::Load_Related_Units();
  }

  // Nodes made from now on do not come from the source.
  Atree::Set_Default_From_Source(false);
  return Nlists::New_List();
}

} // namespace Par
