Attribute VB_Name = "mdiTwo"
Attribute VB_GlobalNameSpace = False
Private Sub MDIForm_Load()
End Sub
