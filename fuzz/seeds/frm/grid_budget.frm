VERSION 5.00
Begin VB.Form F
 Begin MSFlexGridLib.MSFlexGrid X0
  Rows = 32767
  Cols = 32767
 End
 Begin MSFlexGridLib.MSFlexGrid X1
  Rows = 32767
  Cols = 32767
 End
 Begin MSFlexGridLib.MSFlexGrid X2
  Rows = 32767
  Cols = 32767
 End
 Begin MSFlexGridLib.MSFlexGrid X3
  Rows = 32767
  Cols = 32767
 End
 Begin MSComctlLib.ListView V
  BeginProperty ColumnHeader(1)
   Text = "A"
   Object.Width = 1000
  EndProperty
 End
End
