Attribute VB_Name = "frmAbout"
Attribute VB_GlobalNameSpace = False
' Окно «О программе»
Private Sub cmdClose_Click()
   Unload Me ' закрыть
End Sub
