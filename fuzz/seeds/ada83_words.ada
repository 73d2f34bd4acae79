package Old_Words is
   Protected, Abstract, Aliased, Requeue, Tagged, Until : Integer;
   procedure Body_Of (Access_1 : Integer);
end Old_Words;

package body Old_Words is
   procedure Body_Of (Access_1 : Integer) is separate;
end Old_Words;

separate (Old_Words)
procedure Body_Of (Access_1 : Integer) is
begin
   Protected := Access_1;
end Body_Of;
