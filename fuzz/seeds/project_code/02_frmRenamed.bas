Attribute VB_Name = "frmInner"
Attribute VB_GlobalNameSpace = False
' ê›íËÇÃâÊñ 
Private Sub cmdApply_Click()
   MsgBox "ï€ë∂ÇµÇ‹ÇµÇΩ" ' ï\é¶ Å
End Sub
