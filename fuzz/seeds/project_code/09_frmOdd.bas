Attribute VB_Name = "delete"
Private Sub switch_Click()
   ' A comment that ends a C comment */ and goes on \
   MsgBox "/* not a comment */ \"
End Sub

Private Sub Bestätigen_Click()
   Best_tigen.Value = 1
End Sub

Private Sub Best_tigen_Click()
   Bestätigen.Value = 0
End Sub
