#pragma once
// The device edition's compass formatter, start-up command and main settings page,
// made through the edition object factory.
void RegisterEditionObjects();
void UnregisterEditionObjects();
