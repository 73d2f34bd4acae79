pragma Ada_95;
with Ada.Text_IO; use Ada.Text_IO;
generic
   type Element is private;
   type Index is (<>);
   type Table is array (Index range <>) of Element;
   with function "<" (L, R : Element) return Boolean is <>;
   with package Inner is new Ada.Text_IO.Integer_IO (<>);
   Size : in Natural := 10;
package Tasking_And_Generics is
   type Shape (Sides : Natural := 0) is tagged limited record
      case Sides is
         when 0 => null;
         when 1 | 2 => Radius : Float;
         when others => Lengths : Table (Index'First .. Index'Last);
      end case;
   end record;
   for Shape'Size use 64;
   type Callback is access protected procedure (X : in out Integer);
   type Ref is access all Shape'Class;
   protected type Lock is
      entry Seize (Level : Integer);
      procedure Release;
      function Held return Boolean;
   private
      Owned : Boolean := False;
   end Lock;
   task type Worker (Id : Positive) is
      entry Start (Count : Natural);
      entry Stop;
   end Worker;
   type Abstract_Thing is abstract new Shape with private;
   function Make return Abstract_Thing is abstract;
   Error : exception;
   Same_Error : exception renames Error;
private
   type Abstract_Thing is abstract new Shape with record
      Extra : Integer range -1 .. 1 := 0;
   end record;
end Tasking_And_Generics;
