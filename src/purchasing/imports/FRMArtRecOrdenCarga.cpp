/*
 * Lets the user edit one reception item held in a record that the caller passes by reference. The
 * constructor builds the fields, fills them from the record and then lets the article's marks, the
 * presentation and the sizes decide what is open. Edits stay in the fields, m_series and
 * m_tallesItem until Aceptar gathers them, has them checked and writes them to the record if no
 * field is refused. Muestro runs the dialog modally and reads its answer from the shared
 * CodigoConsulta.
 */
#include "FRMArtRecOrdenCarga.h"

#include "CargaItemRecepcionOrden.h"
#include "CargaMovimiento.h"
#include "ClsArticulo.h"
#include "ComboMultiColumna.h"
#include "Conexiones.h"
#include "ConfiguracionGrilla.h"
#include "DatosGenerales.h"
#include "EditFecha.h"
#include "EditNumero.h"
#include "GrillaArreglo.h"
#include "GrillasItem.h"
#include "ParametrosConsulta.h"
#include "RutinasDorselListas.h"
#include "RutinasDorselRedondeo.h"
#include "RutinasDorselTotales.h"
#include "RutinasGeneralesCampos.h"
#include "RutinasGeneralesControles.h"
#include "RutinasGeneralesDatosGenerales.h"
#include "RutinasGrillaArreglo.h"
#include "Sistema.h"
#include "TablasBusquedas.h"
#include "TablasCombos.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

using Campos::Tipo;

} // namespace

FRMArtRecOrdenCarga::FRMArtRecOrdenCarga(RegistroItemRecepcion &registro, QWidget *padre)
    : DialogoItemRecepcion(registro, padre)
{
    Sistema::RelojDeArena reloj;
    setObjectName(QStringLiteral("FRMArtRecOrdenCarga"));
    setWindowTitle(QStringLiteral("Recepción de Artículos"));
    Campos::Campo descripcion = campo("TXTDescripcion", "", Tipo::Texto, true, 50);
    descripcion.enCelda = true;
    descripcion.celdas = 3;
    // Both grids are members that exist already, so crear hands the table the existing widget and
    // the dialog keeps working on it through its own pointer.
    Campos::Campo series = campo("TBLNumeroSerie", "", Tipo::Propio);
    series.crear = [this] { return m_grillaSeries; };
    series.celdas = 4;
    Campos::Campo talles = campo("TalleT", "", Tipo::Propio);
    talles.crear = [this] { return m_grillaTalles; };
    talles.celdas = 4;
    // The fields that repeat "Car&ga Automática" share one frame. abroSegunArticulo looks that
    // frame up by the same text, ampersand included, so both places must change together.
    std::vector<Campos::Campo> campos = {
        campo("TXTArticulo", "A&rtículo", Tipo::Texto, false, 20),
        std::move(descripcion),
        campo("COMPresentacion", "Pr&esentación", Tipo::Combo),
        campo("COMDeposito", "&Deposito", Tipo::Combo, true),
        campo("TXTBultos", "&Bultos", Tipo::Numero),
        campo("TXTCantidad", "Ca&ntidad", Tipo::Numero, true),
        campo("TXTPrecio", "&Precio", Tipo::Numero, true),
        campo("TXTPartida", "&Partida", Tipo::Texto, false, 12),
        campo("TXTFecVtoDesp", "&Vto.", Tipo::Fecha, true),
        std::move(talles),
        campo("TXTSerie", "Número", Tipo::Texto, false, 15, "Car&ga Automática"),
        campo("TXTFechaVto", "Vencimiento", Tipo::Fecha, true, 0, "Car&ga Automática"),
        campo("CMDEjecutar", "Pega&r", Tipo::Boton, true, 0, "Car&ga Automática"),
        std::move(series),
    };
    m_campos = std::make_unique<Campos::Tabla>(this, std::move(campos));
    auto *proveedor = new QLabel;
    proveedor->setObjectName(QStringLiteral("sivbLB1"));
    auto *botones = new QHBoxLayout;
    botones->addStretch();
    botones->addWidget(CMDAceptar);
    botones->addWidget(CMDCancelar);
    auto *todo = new QVBoxLayout(this);
    todo->addWidget(proveedor);
    todo->addLayout(m_campos->Disposicion());
    todo->addLayout(botones);

    preparoGrillas();
    RutinasGenerales::InicializoFormulario(this);
    ComboMultiColumna *deposito = preparoComunes();
    // The list has to be loaded before AsignoCombo below can select the record's presentation in
    // it.
    RutinasDorsel::CargoComboTablas(*control<ComboMultiColumna>("COMPresentacion"),
                                    QStringLiteral("16"), 2, 15, QString());
    RutinasGenerales::PreparoFechasYNumeros(*this, *m_campos, CMDCancelar);
    auto *ejecutar = control<QPushButton>("CMDEjecutar");
    GrillasItem::ConectoCargaAutomatica(*control<QLineEdit>("TXTSerie"), *ejecutar);
    connect(ejecutar, &QPushButton::clicked, this, [this] { Ejecutar(); });
    // activated fires on the user's choice and not on a selection made by code, so filling the
    // combos below does not run this; leoPresentacion and cargoTalles are called by hand at the
    // end.
    connect(control<ComboMultiColumna>("COMPresentacion"), &QComboBox::activated, this,
            [this] { leoPresentacion(); });
    connect(deposito, &QComboBox::activated, this, [this] { cargoTalles(); });

    // The item as the window hands it.
    const RegistroItemRecepcion &r = registro;
    muestroComunes(*deposito);
    control<QLineEdit>("TXTPartida")->setText(r.Partida);
    // The record carries the expiry as ddMMyyyy text: "05032025" is 5 March 2025. Text that does
    // not parse gives an invalid date, the same value abroSegunArticulo uses to empty the field.
    control<EditFecha>("TXTFecVtoDesp")
        ->setValor(QDate::fromString(r.FecVtoDesp, QStringLiteral("ddMMyyyy")));
    auto *presentacion = control<ComboMultiColumna>("COMPresentacion");
    if (!r.Presentacion.isEmpty())
        RutinasGenerales::AsignoCombo(*presentacion, r.Presentacion);
    // An item tied to an order item keeps its presentation; the combo opens when ItemOrden is
    // empty.
    presentacion->setEnabled(r.ItemOrden.isEmpty());
    m_series = r.GrillaSeries();
    m_grillaSeries->Refresco();
    control<QLineEdit>("TXTArticulo")->setEnabled(r.Articulo.isEmpty());
    for (int t = 0; t < RegistroItemRecepcion::kTalles; ++t)
        m_tallesItem.talles[std::size_t(t)] = double(r.CantTalle[std::size_t(t)]);
    // abroSegunArticulo takes the article from its field and not from the record, so it has to
    // wait until the fields are filled. The sizes are copied into m_tallesItem before cargoTalles
    // for the same reason.
    abroSegunArticulo();
    leoPresentacion();
    cargoTalles();
    // A 12-character order is shown as branch and number, so "000100001234" reads "0001-00001234";
    // any other length is shown as it came.
    if (!r.Proveedor.isEmpty())
        proveedor->setText(QStringLiteral("Proveedor: ") + r.Proveedor + u' ' + r.NombreProveedor +
                           QStringLiteral(" Orden Compra: ") +
                           (r.OrdenCompra.size() == 12
                                ? r.OrdenCompra.left(4) + u'-' + r.OrdenCompra.mid(4)
                                : r.OrdenCompra));
    resize(760, 520);
}

FRMArtRecOrdenCarga::~FRMArtRecOrdenCarga() = default;

QString FRMArtRecOrdenCarga::Muestro(RegistroItemRecepcion &registro, QWidget *padre)
{
    // The answer is shared between dialogs. Without this, closing the window by another way would
    // return whatever an earlier dialog left there.
    CodigoConsulta.clear();
    FRMArtRecOrdenCarga dialogo(registro, padre);
    dialogo.exec();
    return CodigoConsulta;
}

// Opens or closes the fields by the article's marks. When the article cannot be read the four
// marks stay empty, which closes the serials, the quantity, the lot and the expiry.
void FRMArtRecOrdenCarga::abroSegunArticulo()
{
    ClsArticulo a;
    a.setConexionActiva(Gestion());
    const bool leido = a.Leer(control<QLineEdit>("TXTArticulo")->text().trimmed());
    const auto marca = [&](QString valor) { return leido ? valor : QString(); };
    m_nroserie = marca(a.NROSERIE());
    m_partida = marca(a.PARTIDA());
    m_despacho = marca(a.DESPACHO());
    m_doblemed = marca(a.DOBLEMED());
    control<QLineEdit>("TXTDescripcion")
        ->setEnabled(m_registro.Articulo.isEmpty() || a.MODIFDESCR() == QLatin1String("S"));
    const bool series = m_nroserie == QLatin1String("S");
    m_grillaSeries->setEnabled(series);
    m_campos->Marco(QStringLiteral("Car&ga Automática"))->setEnabled(series);
    control<EditNumero>("TXTCantidad")->setEnabled(m_doblemed == QLatin1String("S"));
    control<EditNumero>("TXTBultos")->setEnabled(false);
    auto *partida = control<QLineEdit>("TXTPartida");
    partida->setEnabled(m_partida == QLatin1String("S"));
    // A closed lot or expiry is also emptied, so a value that came in the record is not taken back
    // by Aceptar for an article that does not use it.
    if (!partida->isEnabled())
        partida->clear();
    auto *vence = control<EditFecha>("TXTFecVtoDesp");
    // Either mark opens the expiry: with PARTIDA "N" and DESPACHO "S" the lot is closed and
    // cleared while the date can still be typed.
    vence->setEnabled(m_partida == QLatin1String("S") || m_despacho == QLatin1String("S"));
    if (!vence->isEnabled())
        vence->setValor(QDate());
}

void FRMArtRecOrdenCarga::Ejecutar()
{
    // m_seriePorBulto tells SeriesRequeridas whether serials go by package or by unit. The
    // callback below holds n by reference, so it must run before this method returns.
    const double n = RecepcionImportacion::SeriesRequeridas(
        control<EditNumero>("TXTBultos")->Valor(), control<EditNumero>("TXTCantidad")->Valor(),
        m_seriePorBulto);
    GrillasItem::CargaAutomatica(
        *control<QLineEdit>("TXTSerie"), *control<QPushButton>("CMDEjecutar"),
        *control<EditFecha>("TXTFechaVto"), *m_grillaSeries, m_series, *CMDAceptar,
        [&](const QString &inicio, const QString &vencimiento) {
            RecepcionImportacion::CargoSeriesEnGrilla(
                m_series, RecepcionImportacion::SeriesAutomaticas(inicio, n), vencimiento);
        });
}

EfectoEnter FRMArtRecOrdenCarga::AlEnter(QWidget *control)
{
    // While a cell is being edited the focus is on a child of the grid, hence the ancestor test as
    // well as the direct comparison.
    if (control == m_grillaSeries || m_grillaSeries->isAncestorOf(control))
        return EfectoEnter::DelControl;
    if (control == m_grillaTalles || m_grillaTalles->isAncestorOf(control)) {
        // Three outcomes: no value leaves Enter to the grid, true moves on to the next control,
        // and false keeps the focus where it is.
        const std::optional<bool> sinMas = GrillasItem::EnterEnTalles(*m_grillaTalles);
        if (!sinMas)
            return EfectoEnter::DelControl;
        return *sinMas ? EfectoEnter::Siguiente : EfectoEnter::Queda;
    }
    if (control == CMDAceptar) {
        Aceptar();
        return EfectoEnter::Queda;
    }
    return EfectoEnter::Siguiente;
}

void FRMArtRecOrdenCarga::Aceptar()
{
    // The dialog disables itself once an item passes the checks, so a second Enter or click stops
    // here and does not write the record twice.
    if (!isEnabled())
        return;
    RecepcionImportacion::AceptacionItemOrden a;
    a.articulo = control<QLineEdit>("TXTArticulo")->text().trimmed();
    a.fechaContable = m_registro.DiaContable();
    a.entradaSalida = m_registro.Signo;
    a.bultos = control<EditNumero>("TXTBultos")->Valor();
    a.cantidad = control<EditNumero>("TXTCantidad")->Valor();
    a.seriePorBulto = m_seriePorBulto;
    a.partidaAbierta = control<QLineEdit>("TXTPartida")->isEnabled();
    a.partida = control<QLineEdit>("TXTPartida")->text();
    a.cantidadHabilitada = control<EditNumero>("TXTCantidad")->isEnabled();
    a.bultosHabilitados = control<EditNumero>("TXTBultos")->isEnabled();
    a.series = m_series;
    a.titulo = windowTitle();
    // The answer is the name of the field to return to, empty when all is accepted. The checks
    // receive a itself and may change it, so what they cover is read from a afterwards and not
    // from the widgets.
    const QString foco = RecepcionImportacion::ControloAceptacionItem(a);
    // The checks may have cleared refused serials and cut long ones.
    m_series = a.series;
    m_grillaSeries->Refresco();
    if (!foco.isEmpty()) {
        RutinasGenerales::DoyFoco(Control(foco));
        return;
    }
    setEnabled(false);
    RegistroItemRecepcion &r = m_registro;
    r.Articulo = a.articulo;
    r.Descripcion = control<QLineEdit>("TXTDescripcion")->text().trimmed();
    r.Presentacion = control<ComboMultiColumna>("COMPresentacion")->Valor().trimmed();
    r.Deposito = control<ComboMultiColumna>("COMDeposito")->Valor().trimmed();
    r.Cantidad = a.cantidad;
    r.Bultos = a.bultos;
    r.Precio = control<EditNumero>("TXTPrecio")->Valor();
    r.Partida = a.partida.trimmed();
    const QDate vence = control<EditFecha>("TXTFecVtoDesp")->Valor();
    r.FecVtoDesp = vence.isValid() ? vence.toString(QStringLiteral("ddMMyyyy")) : QString();
    // The sizes are worked on as double and narrowed to float for the record, the reverse of the
    // constructor's loop.
    for (int t = 0; t < RegistroItemRecepcion::kTalles; ++t)
        r.CantTalle[std::size_t(t)] = float(m_tallesItem.talles[std::size_t(t)]);
    r.TomoSeries(m_series);
    // The answer must be set before accept, because Muestro returns it as soon as exec ends.
    CodigoConsulta = RegistroItemRecepcion::Aceptado;
    accept();
}
