pragma Restrictions (No_Tasking);
