package Δι is
   ε_ψ : Integer;
   W : Wide_String := "@ΰ ÿ";
   X : Wide_Character := '‚ ';
   Y : String := "12ab";
end;
