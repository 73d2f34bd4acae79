pragma Source_Reference (10, "other.adb");
pragma Style_Checks (On);
pragma List (Off); pragma Page;
procedure  P  is begin null ; end P ;   
