/*
 * Runs the common part of editing one reception line: showing its fields, its grids of sizes and
 * serials, and the ways of closing. The derived constructor has to build `m_campos` before it
 * calls a helper that looks controls up, call `preparoComunes()` before `muestroComunes()` assigns
 * a deposit, and fill `m_tallesItem` before `cargoTalles()`. What is typed in the grids gathers in
 * `m_talles`, `m_tallesItem` and `m_series`; taking it to the record is left to the derived
 * `Aceptar()`.
 */
#include "DialogoItemRecepcion.h"

#include "ClsArticulo.h"
#include "ComboMultiColumna.h"
#include "Conexiones.h"
#include "ConfiguracionGrilla.h"
#include "DatosGenerales.h"
#include "EditNumero.h"
#include "GrillaArreglo.h"
#include "GrillasItem.h"
#include "ParametrosConsulta.h"
#include "RestriccionesUsuarios.h"
#include "RutinasDorselListas.h"
#include "RutinasDorselRedondeo.h"
#include "RutinasGeneralesDatosGenerales.h"
#include "RutinasGrillaArreglo.h"
#include "TablasCombos.h"

#include <QCloseEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QShowEvent>
#include <QTimer>

// The 40 serials lie two to a row, each with its due date, hence 20 rows of 4 columns. Grids and
// buttons are made without a parent and get one when the derived dialog's layout takes them.
DialogoItemRecepcion::DialogoItemRecepcion(RegistroItemRecepcion &registro, QWidget *padre)
    : QDialog(padre), m_registro(registro), m_series(RegistroItemRecepcion::kSeries / 2, 4),
      m_grillaSeries(new GrillaArreglo), m_grillaTalles(new GrillaArreglo),
      CMDAceptar(new QPushButton(QStringLiteral("&Aceptar"))),
      CMDCancelar(new QPushButton(QStringLiteral("&Cancelar")))
{
    m_grillaSeries->setObjectName(QStringLiteral("TBLNumeroSerie"));
    m_grillaTalles->setObjectName(QStringLiteral("TalleT"));
    CMDAceptar->setObjectName(QStringLiteral("CMDAceptar"));
    CMDCancelar->setObjectName(QStringLiteral("CMDCancelar"));
    // The lambda calls the virtual `Aceptar()` at the click, when the derived object is complete,
    // so connecting from the base constructor is sound.
    connect(CMDAceptar, &QPushButton::clicked, this, [this] { Aceptar(); });
    connect(CMDCancelar, &QPushButton::clicked, this, [this] { reject(); });
}

Campos::Campo DialogoItemRecepcion::campo(const char *nombre, const char *etiqueta,
                                          Campos::Tipo tipo, bool alLado, int largo,
                                          const char *marco)
{
    // `Abierto` takes the length before the side-by-side flag, the reverse of this method's own
    // order.
    Campos::Campo c = Campos::Abierto(nombre, etiqueta, tipo, "", largo, alLado);
    c.marco = QString::fromUtf8(marco);
    return c;
}

DialogoItemRecepcion::~DialogoItemRecepcion() = default;

QWidget *DialogoItemRecepcion::Control(const QString &nombre) const
{
    return m_campos->Control(nombre);
}

ComboMultiColumna *DialogoItemRecepcion::preparoComunes()
{
    control<EditNumero>("TXTBultos")->setFmtDecDigits(DatosGenerales.DecimalBultos);
    control<EditNumero>("TXTCantidad")->setFmtDecDigits(DatosGenerales.DecimalCantidades);
    // Currency "L" takes the local price decimals, any other the foreign currency's.
    control<EditNumero>("TXTPrecio")
        ->setFmtDecDigits(m_registro.Moneda == QLatin1String("L")
                              ? DatosGenerales.DecimalPrecios
                              : DatosGenerales.DecimalPreciosME);
    auto *deposito = control<ComboMultiColumna>("COMDeposito");
    RutinasDorsel::CargoComboTablas(*deposito, QStringLiteral("15"), 2, 15, QStringLiteral("DREC"));
    // Runs after the load because it takes entries out of the list just filled.
    RutinasDorsel::QuitoItemsRestringidos(*deposito, QStringLiteral("D"), 2);
    return deposito;
}

void DialogoItemRecepcion::preparoGrillas(
    std::function<bool(int talle, double cantidad)> controlTalle)
{
    const QString talles = QStringLiteral("Recepcion Items Talles");
    const QString series = QStringLiteral("Recepcion Items Series");
    GrillasItem::ArmoSeries(*m_grillaSeries, m_series, 2300, 1800);
    m_grillaSeries->setMinimumHeight(160);
    GrillasItem::ArmoTalles(*m_grillaTalles, m_talles.grilla, RegistroItemRecepcion::kTalles);
    m_grillaTalles->setMinimumHeight(120);
    // The saved layouts go over the columns laid out above, so they are loaded after both `Armo`
    // calls.
    ConfiguracionGrilla::CargoConfiguracionGrilla(*m_grillaTalles, talles);
    ConfiguracionGrilla::CargoConfiguracionGrilla(*m_grillaSeries, series);
    GrillasItem::ConectoTalles(
        *this, *m_grillaTalles, talles,
        [this, controlTalle = std::move(controlTalle)](int talle, double cantidad) {
            // A refusal leaves before `TomoTalle`, so neither the sizes nor the totals change.
            if (controlTalle && !controlTalle(talle, cantidad))
                return false;
            CargaMovimiento::TomoTalle(m_talles, talle, cantidad, m_tallesItem);
            // Units and packages get the same figure: sizes of 3, 4 and 5 put 12 in both fields.
            const double suma = RutinasDorsel::RedondeoCantidades(
                m_tallesItem.unidades, RutinasGenerales::DecimalesDeLaEmpresa());
            control<EditNumero>("TXTCantidad")->setValor(suma);
            control<EditNumero>("TXTBultos")->setValor(suma);
            return true;
        });
    m_grillaSeries->setControlCelda([this](int fila, int columna, QString &texto) {
        const bool aceptada =
            CargaMovimiento::ControloCeldaSerie(m_series, fila, columna, texto, itemSerie());
        // Refreshed whether the cell was accepted or not, since the check works on `m_series`
        // itself.
        m_grillaSeries->Refresco();
        return aceptada;
    });
    RutinasGrilla::ConectoMenuGrilla(*this, *m_grillaSeries, series, [this] { consultoSeries(); });
}

void DialogoItemRecepcion::cargoTalles()
{
    // A local article, apart from the one a derived dialog may hold; when the code is blank or not
    // found, the empty one below stands in and the grid is still loaded.
    ClsArticulo leido;
    leido.setConexionActiva(Gestion());
    const QString articulo = control<QLineEdit>("TXTArticulo")->text().trimmed();
    const ClsArticulo vacio;
    const bool existe = !articulo.isEmpty() && leido.Leer(articulo, false);
    m_talles = CargaMovimiento::CargoTalles(
        existe ? leido : vacio, control<ComboMultiColumna>("COMDeposito")->Valor().trimmed(),
        m_tallesItem);
    // Follows the load, which has just replaced the contents of the array shown.
    m_grillaTalles->Enlazo(&m_talles.grilla);
    // An article without a size curve keeps the grid locked.
    m_grillaTalles->setEnabled(!m_talles.rotulos.isEmpty());
    GrillasItem::MuestroTalles(*m_grillaTalles, RegistroItemRecepcion::kTalles, m_talles.rotulos);
}

// Keeps the presentation's two factors at hand for later sums. `QComboBox::activated` answers the
// user alone, so code that assigns the combo has to call this itself.
void DialogoItemRecepcion::leoPresentacion()
{
    const CargaMovimiento::Presentacion p =
        CargaMovimiento::PresentacionDe(control<ComboMultiColumna>("COMPresentacion")->Valor());
    m_unidadesPorBulto = p.unidadesPorBulto;
    m_seriePorBulto = p.seriePorBulto;
}

CargaMovimiento::ItemSerie DialogoItemRecepcion::itemSerie() const
{
    return {
        control<QLineEdit>("TXTArticulo")->text().trimmed(), m_registro.Signo, {}, windowTitle()};
}

void DialogoItemRecepcion::consultoSeries()
{
    // The key has a fixed width: sign, "R" and the article padded or cut to 20 characters, so
    // "AB12" is followed by 16 spaces.
    GrillasItem::ConsultoSeries(*this, *m_grillaSeries, m_series,
                                m_registro.Signo + u'R' +
                                    control<QLineEdit>("TXTArticulo")
                                        ->text()
                                        .trimmed()
                                        .leftJustified(20, QLatin1Char(' '), true),
                                itemSerie());
}

void DialogoItemRecepcion::muestroComunes(ComboMultiColumna &deposito)
{
    const RegistroItemRecepcion &r = m_registro;
    control<QLineEdit>("TXTArticulo")->setText(r.Articulo);
    control<QLineEdit>("TXTDescripcion")->setText(r.Descripcion);
    // A line without a deposit leaves the combo as its loading left it.
    if (!r.Deposito.isEmpty())
        RutinasGenerales::AsignoCombo(deposito, r.Deposito);
    deposito.setEnabled(r.CambiaDeposito == QLatin1String("S"));
    control<EditNumero>("TXTBultos")->setValor(r.Bultos);
    control<EditNumero>("TXTCantidad")->setValor(r.Cantidad);
    control<EditNumero>("TXTPrecio")->setValor(r.Precio);
}

void DialogoItemRecepcion::showEvent(QShowEvent *evento)
{
    QDialog::showEvent(evento);
    if (m_registro.AutoAceptar != QLatin1String("S"))
        return;
    // Used up in the record before the acceptance runs, so a line that fails its checks stays open
    // for the user and showing it again does not retry.
    m_registro.AutoAceptar = QStringLiteral("N");
    // Deferred to the event loop, so that the window finishes showing before `Aceptar()` may close
    // it.
    QTimer::singleShot(0, this, [this] { Aceptar(); });
}

void DialogoItemRecepcion::closeEvent(QCloseEvent *evento)
{
    evento->accept();
    // Calls `done()` and not `reject()`, which would write "Cancelar" as the answer and run the
    // derived dialog's own cancelling.
    done(QDialog::Rejected);
}

void DialogoItemRecepcion::reject()
{
    // Set before the base call, which ends `exec()` and lets the caller read the answer.
    CodigoConsulta = QStringLiteral("Cancelar");
    QDialog::reject();
}
