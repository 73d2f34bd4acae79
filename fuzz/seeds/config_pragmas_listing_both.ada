pragma Restrictions (No_Tasking);
pragma Suppress (Range_Check);
package P is
end P;
