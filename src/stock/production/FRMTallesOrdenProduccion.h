#pragma once

#include "ArregloLineas.h"

#include <QDialog>
#include <QStringList>

#include <array>
#include <optional>

class GrillaArreglo;
class QLabel;
class QPushButton;

// The quantity of each size of one product, as the production windows ask it: cells 0 to 14 of
// the one row are the sizes, 15 their total (16 stays empty).
namespace TallesProduccion {

constexpr int kTalles = 15;
constexpr int kTotal = 15;
constexpr int kCeldas = 17;

// The 15 size captions of a size code's curve ("SI191" + code + "1", four characters each,
// trimmed); nothing when the curve has no row.
std::optional<QStringList> Rotulos(const QString &codigoTalle);
// The row as the sheet keeps it after an edit: each size a number (0 for a text that is none),
// the total their sum, whatever was typed in its place.
void Escribo(ArregloLineas &fila);

struct Cantidades
{
    std::array<double, kTalles> talles{};
    double total = 0;
};

} // namespace TallesProduccion

// The sheet on which the quantity of each size of a product is typed ("Planilla de
// Producción" unless the opener names it otherwise): no database of its own, the sizes in the
// row its opener prepared, which it edits in place; "&Aceptar" closes it, and what was typed
// stays.
class FRMTallesOrdenProduccion final : public QDialog
{
    Q_OBJECT

public:
    // A column whose caption is blank is locked.
    FRMTallesOrdenProduccion(ArregloLineas &fila, const QStringList &rotulos,
                             const QString &producto, const QString &titulo,
                             QWidget *padre = nullptr);
    ~FRMTallesOrdenProduccion() override;

    GrillaArreglo *Grilla() const { return m_grilla; }

    // The sheet shown modally over a new, empty row: the sizes typed and their total.
    static TallesProduccion::Cantidades Pido(QWidget *padre, const QString &titulo,
                                             const QString &producto, const QStringList &rotulos);

private:
    ArregloLineas &m_fila;
    GrillaArreglo *m_grilla;
    QLabel *m_producto;
    QPushButton *m_aceptar = nullptr;
};
