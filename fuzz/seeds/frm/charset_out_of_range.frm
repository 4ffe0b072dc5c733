VERSION 5.00
Begin VB.Form F
 Caption = "é"
 BeginProperty Font
  Charset = 1E+300
 EndProperty
 Begin MSDataGridLib.DataGrid G
  ColumnCount = -1E+300
  BeginProperty Font
   Charset = &HFFFFFFFF&
  EndProperty
 End
End
