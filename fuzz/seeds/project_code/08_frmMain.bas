Attribute VB_Name = "frmMain"
Attribute VB_GlobalNameSpace = False
Attribute VB_Creatable = False
Attribute VB_PredeclaredId = True
Attribute VB_Exposed = False
Option Explicit
' Paths end in a backslash: C:\Ledger\
Private mTotal As Currency

Private Sub Form_Load()
   lstAccounts.ListIndex = 0 ' */ int broken = ; /*
   mTotal = 0
End Sub

Private Sub cmdOK_Click()
   MsgBox "Saved to C:\Ledger\"
   Unload Me
End Sub

Private Sub cmdDigit_Click(Index As Integer)
   txtNote.Text = txtNote.Text & CStr(Index) ' ??/
End Sub

Private Sub lstAccounts_Click()
   lblTotal.Caption = "Total: " & lstAccounts.Text
End Sub

Private Sub txtNote_Change()
   mTotal = mTotal + 1
End Sub

Private Sub txtNote_KeyPress(KeyAscii As Integer)
   If KeyAscii = 13 Then KeyAscii = 0
End Sub

Private Sub tmrClock_Timer()
   lblTotal.Caption = Time$
End Sub

Private Sub mnuFileOptions_Click()
   frmOptions.Show vbModal
End Sub

Private Sub mnuFileExit_Click()
   Unload Me
End Sub

Private Function Twice(ByVal Value As Long) As Long
   Twice = Value * 2
End Function

Public Sub Recalculate()
   mTotal = Twice(mTotal)
End Sub
