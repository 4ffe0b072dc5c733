VERSION 5.00
Begin VB.MDIForm MDIForm1 
   Caption         =   "Main"
   ClientHeight    =   3000
   ClientWidth     =   4000
   WindowState     =   2  'Maximized
End
