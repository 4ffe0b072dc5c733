VERSION 5.00
Begin VB.Form F
   ClientHeight = 3000
   ClientWidth = 4000
   Begin VB.Line L
      X1 = 4E+10
      X2 = -4E+10
      Y1 = 4E+10
      Y2 = 10
   End
   Begin VB.Shape S
      Left = 4E+10
      Width = 4E+10
      Top = -4E+10
      Height = 4E+10
   End
   Begin VB.Frame Fr
      Left = 4E+10
      Width = 4E+10
      Height = 100
      Begin VB.TextBox T
         Left = -4E+10
         Width = 100
      End
   End
End
