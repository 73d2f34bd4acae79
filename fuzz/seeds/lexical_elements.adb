-- Literals, delimiters and line ends of every kind.
procedure Lexical_Elements is
   I : constant := 16#FF_FF#E1 + 2#1010# + 1_000 + 8#777#;
   R : constant := 3.141_59E-2 + 16#F.FF#E+2 + 1.0e10;
   C : Character := '''; D : Character := 'x';
   S : String := "say ""hi""" & "" & "[""03A3""]";
   T : String := Character'Image ('a') & Integer'Image (I);
	Tab_Started : Boolean := (1 /= 2) and then (3 <= 4) or else not (5 >= 6);
   A : array (1 .. 3) of Integer := (1 => 1, others => 0);
   E : Float := 2.0 ** 3 * 1.5 / 2.0 - abs (-1.0) rem 1;
begin
   <<Top>> null;
   A (1) := A (2) mod 3;
   if C in 'a' .. 'z' and D not in 'a' | 'b' then goto Top; end if;
end Lexical_Elements;
