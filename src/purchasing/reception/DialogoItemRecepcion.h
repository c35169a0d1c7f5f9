#pragma once

#include "ArregloLineas.h"
#include "CargaMovimiento.h"
#include "RegistroItemRecepcion.h"
#include "RutinasGeneralesFormularios.h"
#include "TablaDeCampos.h"

#include <QDialog>

#include <functional>
#include <memory>

class ComboMultiColumna;
class GrillaArreglo;
class QCloseEvent;
class QPushButton;
class QShowEvent;

// What the item dialogs of both receptions (the goods reception's and the import order's) do
// alike over the line's record: the automatic acceptance, used up at the first showing whatever
// its outcome; the close box, which leaves the answer as the dialog left it; Escape and
// "&Cancelar", which answer "Cancelar"; their fields table's controls by name; and their two
// grids: the quantities by size of the article in the deposit chosen, and its 40 serials with
// their due dates, each cell checked as typed and the article's serials listed by the right
// button.
class DialogoItemRecepcion : public QDialog, public VentanaConEnter
{
    Q_OBJECT
public:
    ~DialogoItemRecepcion() override;

    QWidget *Control(const QString &nombre) const;
    GrillaArreglo *TBLNumeroSerie() const { return m_grillaSeries; }
    GrillaArreglo *TalleT() const { return m_grillaTalles; }
    // "&Aceptar": each dialog's checks, and the line back to the record when they all pass.
    virtual void Aceptar() = 0;

public Q_SLOTS:
    void reject() override;

protected:
    DialogoItemRecepcion(RegistroItemRecepcion &registro, QWidget *padre);

    void showEvent(QShowEvent *evento) override;
    void closeEvent(QCloseEvent *evento) override;

    // A field of the dialog's table, open in every mode, in the frame `marco` (UTF-8) when given.
    static Campos::Campo campo(const char *nombre, const char *etiqueta, Campos::Tipo tipo,
                               bool alLado = false, int largo = 0, const char *marco = "");

    // The fields both dialogs hold, once the fields table is built: the decimals of packages,
    // quantity and price (in the line's currency), and the reception deposits the user may use,
    // whose combo is answered.
    ComboMultiColumna *preparoComunes();
    // Those fields as the window hands the line: article, description, the deposit (locked
    // unless the line lets it change), packages, quantity and price.
    void muestroComunes(ComboMultiColumna &deposito);

    // Both grids laid out under their saved layouts, their menus and cell checks connected. A
    // size's quantity typed goes to `controlTalle` first, which may refuse it (it stays in the
    // cell, unstored); a stored one makes units and packages the sum of the sizes.
    void preparoGrillas(std::function<bool(int talle, double cantidad)> controlTalle = {});
    // The sizes grid of the article typed in the deposit chosen: the sizes the line holds and
    // the stock, committed and pending figures; locked when the article has no size curve.
    void cargoTalles();
    // The presentation chosen: its units per package (1 when it gives none) and whether it
    // counts serials by package.
    void leoPresentacion();
    // The serial cells' checks know the line by this.
    CargaMovimiento::ItemSerie itemSerie() const;
    // Right button on a serial column: the article's serials to choose from (those still in
    // stock for a return), each placed and checked as if typed.
    void consultoSeries();

    template <class T> T *control(const char *nombre) const
    {
        return m_campos->Control<T>(QString::fromLatin1(nombre));
    }

    RegistroItemRecepcion &m_registro;
    std::unique_ptr<Campos::Tabla> m_campos;
    ArregloLineas m_series;
    GrillaArreglo *m_grillaSeries;
    CargaMovimiento::Talles m_talles;
    MovimientosStock::RegItemMovimiento m_tallesItem; // the sizes typed, and their sum
    GrillaArreglo *m_grillaTalles;
    double m_unidadesPorBulto = 1;
    bool m_seriePorBulto = false;
    // "&Aceptar" runs the dialog's checks, "&Cancelar" answers "Cancelar"; each dialog places them.
    QPushButton *CMDAceptar;
    QPushButton *CMDCancelar;
};
