VERSION 5.00
Begin VB.Form Big 
   ClientHeight    =   99999999999
   ClientWidth     =   -4000
   Left            =   &HFFFFFFFF&
   Begin VB.TextBox Text1 
      Height          =   1E+300
      Left            =   -2147483649
      Top             =   8,25
      Width           =   0
   End
   Begin VB.CommandButton Cmd 
      Index           =   70000
      Height          =   -300
   End
End
