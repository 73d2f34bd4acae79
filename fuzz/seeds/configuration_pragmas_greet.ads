package Greeting is end Greeting;
