with A;
package B is end B;
