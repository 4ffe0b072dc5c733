Attribute VB_Name = "mdiOne"
Attribute VB_GlobalNameSpace = False
Private Sub MDIForm_Load()
   frmChild.Show
End Sub

Private Sub mnuWindow_Click()
End Sub
