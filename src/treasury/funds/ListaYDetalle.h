#pragma once

#include "RutinasGrilla.h"

#include <QString>

#include <initializer_list>

class QLabel;
class QPushButton;
class QTabWidget;
class QWidget;

// What the funds movement and the bank statement windows do alike with their tabs: the list
// first, then the details, a header panel over a lines panel with their "Aceptar" and
// "Cancelar", and the bold caption over the tabs that says the mode.
namespace ListaYDetalle {

struct Controles
{
    QTabWidget *tabs = nullptr;
    QLabel *informa = nullptr;
    QWidget *cabeza = nullptr;
    QWidget *lineas = nullptr;
    QPushButton *acepta = nullptr;
    QPushButton *cancela = nullptr;
};

// The tabs ("TABDatos") and the caption ("LBLInforma", in bold) named as designed.
void Nombro(QTabWidget &tabs, QLabel &informa);
// Each grid's layout loaded, whole rows selected one at a time.
void PreparoGrillas(std::initializer_list<EstadoGrilla *> estados);

// A header to type: its panel open, the lines and their buttons closed.
void AbroCabecera(const Controles &c);
// The header taken: the list and the header closed, the lines open with their buttons.
void AbroLineas(const Controles &c);
// Back to the list: both panels closed, the list open and shown, the caption and the mode
// cleared.
void VuelvoALista(const Controles &c, QString &modo);
// A tab chosen: back on the list, a new header left half-typed is given up (the list read
// again) and the caption and mode cleared; on the details with no mode, both panels closed.
void CambioPestania(const Controles &c, int pestania, QString &modo, EstadoGrilla &lista);

} // namespace ListaYDetalle
