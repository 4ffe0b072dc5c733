VERSION 5.00
Begin VB.Form F
   ClientHeight = 3000
   ClientWidth = 4000
   Begin VB.Menu mnuFile
      Caption = "&File"
      Begin VB.Menu mnuOpen
         Caption = "&Open"
         Shortcut = ^+%{F12}
      End
      Begin VB.Menu mnuSep
         Caption = "-"
      End
   End
   Begin TabDlg.SSTab Tabs1
      Left = 120
      Top = 120
      Width = 1200
      Height = 300
      Tabs = 40
      Tab = 39
      TabCaption(0) = "One"
      Begin VB.TextBox Parked
         Left = 120
         Top = 120
         Width = 1200
         Height = 300
         Left = -74000
      End
   End
   Begin MSFlexGridLib.MSFlexGrid Grid1
      Left = 120
      Top = 120
      Width = 1200
      Height = 300
      Rows = 1000
      Cols = 1000
      FixedRows = 999
   End
End
