#pragma once

// How a zone's cards are laid out; also the zone's number within a player.
enum ZoneLayout : int { kZoneDeck = 0, kZoneHand = 1, kZonePlayArea = 2, kZoneDiscard = 3 };
