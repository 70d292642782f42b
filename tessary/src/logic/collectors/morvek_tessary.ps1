param([string]$Out)
$ErrorActionPreference = 'SilentlyContinue'
$cs    = Get-CimInstance Win32_ComputerSystem
$os    = Get-CimInstance Win32_OperatingSystem
$cpu   = Get-CimInstance Win32_Processor | Select-Object -First 1
$gpu   = Get-CimInstance Win32_VideoController | Select-Object -First 1
$bb    = Get-CimInstance Win32_BaseBoard
$bios  = Get-CimInstance Win32_BIOS
$mem   = @(Get-CimInstance Win32_PhysicalMemory)
$disks = @(Get-CimInstance Win32_DiskDrive | Where-Object { $_.Size -gt 0 })
$vols  = @(Get-CimInstance Win32_LogicalDisk | Where-Object { $_.DriveType -eq 3 })
$json = [ordered]@{
  os      = [ordered]@{ caption = "$($os.Caption)"; build = "$($os.BuildNumber)"; arch = "$($os.OSArchitecture)" }
  cpu     = [ordered]@{ name = "$($cpu.Name)"; cores = [int]$cpu.NumberOfCores; threads = [int]$cpu.NumberOfLogicalProcessors; clock = [int]$cpu.MaxClockSpeed }
  ram     = [ordered]@{ total = [long]$cs.TotalPhysicalMemory; modules = @($mem | ForEach-Object { [ordered]@{ size = [long]$_.Capacity; speed = [int]$_.Speed } }) }
  gpu     = [ordered]@{ name = "$($gpu.Name)"; driver = "$($gpu.DriverVersion)" }
  board   = [ordered]@{ manufacturer = "$($bb.Manufacturer)"; product = "$($bb.Product)" }
  bios    = [ordered]@{ version = "$($bios.SMBIOSBIOSVersion)"; date = "$($bios.ReleaseDate)" }
  disks   = @($disks | ForEach-Object { [ordered]@{ model = "$($_.Model)"; device = "PhysicalDrive$($_.Index)"; size = [long]$_.Size } })
  volumes = @($vols | ForEach-Object { [ordered]@{ letter = "$($_.DeviceID)"; size = [long]$_.Size; free = [long]$_.FreeSpace } })
}
$json | ConvertTo-Json -Depth 6 -Compress | Out-File -FilePath $Out -Encoding utf8
