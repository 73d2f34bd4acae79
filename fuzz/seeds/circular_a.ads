with M;
package A is end A;
