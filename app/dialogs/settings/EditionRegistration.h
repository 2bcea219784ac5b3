#pragma once
// The device edition's compass formatter and start-up command, made through the edition
// object factory.
void RegisterEditionObjects();
void UnregisterEditionObjects();
