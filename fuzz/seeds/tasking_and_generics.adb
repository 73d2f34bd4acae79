package body Tasking_And_Generics is
   protected body Lock is
      entry Seize (Level : Integer) when not Owned is
      begin
         Owned := Level > 0;
      end Seize;
      procedure Release is begin Owned := False; end Release;
      function Held return Boolean is (Owned);
   end Lock;
   task body Worker is
      Done : Boolean := False;
   begin
      Outer : loop
         select
            accept Start (Count : Natural) do
               for J in reverse 1 .. Count loop
                  exit Outer when J = Id;
               end loop;
            end Start;
         or
            accept Stop;
            exit;
         or
            delay 1.0;
         or
            terminate;
         end select;
      end loop Outer;
   exception
      when E : Error | Constraint_Error => raise;
      when others => null;
   end Worker;
   procedure Swap is new Exchange (Element => Element);
begin
   declare
      X : Integer := Table'(others => <>)'Length;
   begin
      case X is
         when Integer'First .. -1 => X := abs X;
         when others => null;
      end case;
      while X > 0 loop X := X - 1; end loop;
      requeue Lock.Seize with abort;
   end;
end Tasking_And_Generics;
