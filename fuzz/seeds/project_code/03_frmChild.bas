Attribute VB_Name = "frmChild"
Attribute VB_GlobalNameSpace = False
Private Sub Form_Load()
   txtDoc.Text = ""
End Sub
