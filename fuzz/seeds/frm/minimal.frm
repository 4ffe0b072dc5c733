VERSION 5.00
Begin VB.Form Form1 
   ClientHeight    =   3195
   ClientWidth     =   4680
End
