Attribute VB_Name = "frmAbout"
Attribute VB_GlobalNameSpace = False
Private Sub lblAbout_Click()
End Sub
