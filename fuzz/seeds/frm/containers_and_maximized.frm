VERSION 5.00
Begin VB.Form F
 ClientWidth = 4560
 ClientHeight = 3000
 ScaleWidth = 20490
 ScaleHeight = 10935
 WindowState = 2
 Begin MSComctlLib.Toolbar T
  Align = 1
  Width = 20490
  Begin VB.ComboBox C
   Left = 100
  End
 End
 Begin Lib.Thing A
  BeginProperty Font
   Size = 9
  EndProperty
 End
 Begin Lib.Thing B
  Begin VB.CommandButton K
  End
 End
End
