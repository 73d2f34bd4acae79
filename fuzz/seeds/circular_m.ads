with A;
package M is end M;
