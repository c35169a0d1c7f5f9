/*
 * Edits one purchase line in a dialog whose controls are described by a field table. The
 * constructor fills the combos, and then CargaInicial copies the line into the controls. While the
 * user types, packages are turned into units through m_porBulto, which leoPresentacion keeps in
 * step with the chosen presentation. Acepto validates and is the one place that writes back to the
 * caller's line, so leaving by any other way changes nothing.
 */
#include "FRMArtCotCarga.h"

#include "Botonera.h"
#include "ComboMultiColumna.h"
#include "Conexiones.h"
#include "DatosGenerales.h"
#include "Dialogos.h"
#include "IngresoCotizaciones.h"
#include "RutinasGeneralesCampos.h"
#include "RutinasGeneralesRedondeo.h"
#include "RutinasGeneralesTextos.h"
#include "Sistema.h"
#include "TablaDeCampos.h"
#include "TablasBusquedas.h"
#include "TablasCombos.h"
#include "VentanaDocumento.h"

#include <QEvent>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// The number masks are built from the configured decimals each time a dialog is created. The five
// labels are display texts that CargaInicial fills, and the control names given here are the keys
// used to find the controls everywhere else.
std::vector<Campos::Campo> camposCotizacion()
{
    using Campos::Tipo;
    const auto campo = [](const char *nombre, const char *etiqueta, Tipo tipo,
                          bool alLado = false) {
        return VentanaDocumento::Campo(nombre, etiqueta, tipo, "", alLado);
    };
    const auto rotulo = [](const char *nombre, const char *etiqueta) {
        return Campos::RotuloPropio(nombre, etiqueta);
    };
    Campos::Campo bultos = campo("TXTBultos", "&Bultos", Tipo::Numero, true);
    bultos.mascara = VentanaDocumento::MascaraNumero(DatosGenerales.DecimalBultos);
    Campos::Campo cantidad = campo("TXTCantidad", "Ca&ntidad", Tipo::Numero, true);
    cantidad.mascara = VentanaDocumento::MascaraNumero(DatosGenerales.DecimalCantidades);
    Campos::Campo precio = campo("TXTPrecio", "Prec&io", Tipo::Numero);
    precio.mascara = VentanaDocumento::MascaraNumero(DatosGenerales.DecimalPrecios);
    return {rotulo("Label1", "Artículo"),
            rotulo("Label2", "Descripción Adicional"),
            rotulo("Label3", "Departamento"),
            rotulo("Label4", "Número"),
            rotulo("Label5", "Sector"),
            campo("COMPresentacion", "&Prs.", Tipo::Combo),
            bultos,
            cantidad,
            precio,
            campo("COMCondCompra", "C&ond. Compra", Tipo::Combo, true),
            campo("TXTRecepcion", "&Entrega", Tipo::Fecha),
            campo("COMMoneda", "&Moneda", Tipo::Combo, true)};
}

// TXTRecepcion is left out on purpose of this list, which is what keeps the delivery date editable
// on a restricted line. A name here must match one in camposCotizacion.
const char *const kCotizacionRestringida[] = {"COMPresentacion", "TXTBultos", "TXTCantidad",
                                              "COMCondCompra",   "TXTPrecio", "COMMoneda"};

} // namespace

// The line is held by reference, so the caller's object must outlive the dialog.
FRMArtCotCarga::FRMArtCotCarga(ItemCompra &item, QWidget *padre)
    : QDialog(padre), m_item(item), CMDAceptar(new QPushButton(QStringLiteral("&Aceptar"))),
      CMDCancelar(new QPushButton(QStringLiteral("&Cancelar")))
{
    Sistema::RelojDeArena reloj;
    setObjectName(QStringLiteral("FRMArtCotCarga"));
    setWindowTitle(IngresoCotizaciones::kTitulo);
    CMDAceptar->setObjectName(QStringLiteral("CMDAceptar"));
    CMDCancelar->setObjectName(QStringLiteral("CMDCancelar"));
    // The article needs its connection before CargaInicial reads it.
    m_articulo.setConexionActiva(Gestion());
    m_campos = std::make_unique<Campos::Tabla>(this, camposCotizacion());
    auto *todo = new QVBoxLayout(this);
    todo->addLayout(m_campos->Disposicion());
    todo->addLayout(Botonera(CMDAceptar, CMDCancelar));
    const auto combo = [this](const char *nombre) {
        return m_campos->Control<ComboMultiColumna>(QString::fromLatin1(nombre));
    };
    // The lists are loaded before CargaInicial, because choosing a code needs the entries to be
    // there.
    RutinasDorsel::CargoComboTablas(*combo("COMCondCompra"), QStringLiteral("08"), 2, 20,
                                    QStringLiteral("C"));
    RutinasDorsel::CargoComboTablas(*combo("COMPresentacion"), QStringLiteral("01"), 2, 15, {});
    RutinasDorsel::CargoComboTablas(*combo("COMMoneda"), QStringLiteral("77"), 1, 20, {});
    CargaInicial();
    m_campos->Control(QStringLiteral("TXTBultos"))->installEventFilter(this);
    RutinasGenerales::PreparoFechasYNumeros(*this, *m_campos, CMDCancelar,
                                            Dialogos::Icono::Exclamacion);
    // Connected after the initial load, so that filling the combo does not trigger a reading for
    // each change. CargaInicial reads the presentation itself once at its end.
    connect(combo("COMPresentacion"), &QComboBox::currentIndexChanged, this,
            [this] { leoPresentacion(); });
    connect(CMDAceptar, &QPushButton::clicked, this, &FRMArtCotCarga::Acepto);
    connect(CMDCancelar, &QPushButton::clicked, this, &QDialog::reject);
    RutinasGenerales::InicializoFormulario(this);
}

FRMArtCotCarga::~FRMArtCotCarga() = default;

// Order matters here: the article decides whether the quantity can be typed, the values follow,
// and the restriction comes last so that it overrides the article's setting.
void FRMArtCotCarga::CargaInicial()
{
    const ItemCompra &i = m_item;
    Campos::Tabla &t = *m_campos;
    const auto rotulo = [&t](const char *control, const QString &texto) {
        t.Control<QLabel>(QString::fromLatin1(control))->setText(texto);
    };
    // A code that is not in the list falls back to the first entry. With `siempre` true a blank
    // code takes that path too, so the currency starts with a choice whenever its list has
    // entries, while presentation and purchase condition may stay empty.
    const auto elijo = [&t](const char *control, const QString &codigo, bool siempre) {
        auto *c = t.Control<ComboMultiColumna>(QString::fromLatin1(control));
        // A blank code leaves the list without a choice, which the accept then asks for.
        if (codigo.trimmed().isEmpty() && !siempre) {
            c->setCurrentIndex(-1);
            return;
        }
        c->setValor(codigo.trimmed());
        if (c->currentIndex() < 0 && c->count() > 0)
            c->setCurrentIndex(0);
    };
    QWidget *cantidad = t.Control(QStringLiteral("TXTCantidad"));
    // The quantity can be typed just for an article whose DOBLEMED is "S"; otherwise it is
    // calculated from the packages. If the article cannot be read, the box keeps the state it was
    // created with.
    if (m_articulo.Leer(i.articulo.trimmed(), false))
        cantidad->setEnabled(m_articulo.DOBLEMED() == QLatin1String("S"));
    rotulo("Label1", i.articulo.trimmed() + QStringLiteral(" - ") + i.descripcion.trimmed());
    elijo("COMPresentacion", i.presentacion, false);
    rotulo("Label2", i.desAdic.trimmed());
    rotulo("Label3", i.departamento.trimmed());
    rotulo("Label4", i.numero.trimmed());
    rotulo("Label5", i.sector.trimmed());
    t.setValor(QStringLiteral("TXTBultos"), i.bultos);
    t.setValor(QStringLiteral("TXTCantidad"), i.cantidad);
    t.setValor(QStringLiteral("TXTPrecio"), i.precio);
    t.setValor(QStringLiteral("TXTRecepcion"),
               RutinasGenerales::ConviertoFecha(i.entrega, QStringLiteral("D")));
    elijo("COMMoneda", i.moneda, true);
    elijo("COMCondCompra", i.condCompra, false);
    // Disabling the package box also stops bultosAUnidades, so a restricted line keeps its stored
    // quantity even if that differs from packages times units. Such a line is not offered a price
    // either.
    if (i.restringido)
        for (const char *control : kCotizacionRestringida)
            t.Control(QString::fromLatin1(control))->setEnabled(false);
    else
        SuguiereUltimaCompra();
    leoPresentacion();
}

// A price other than zero is taken as already quoted and is left alone. No answer from the
// suggestion leaves the controls as they are; otherwise price and currency are set together, since
// the amount means nothing in another currency.
void FRMArtCotCarga::SuguiereUltimaCompra()
{
    if (m_campos->Valor(QStringLiteral("TXTPrecio")).toDouble() != 0)
        return;
    const auto ultima = IngresoCotizaciones::SugieroUltimaCompra(m_item.proveedor, m_item.articulo);
    if (!ultima)
        return;
    m_campos->setValor(QStringLiteral("TXTPrecio"), ultima->precio);
    m_campos->setValor(QStringLiteral("COMMoneda"), ultima->moneda);
}

// Only the units per package are kept; the name and function returned are not used. A result of 0
// becomes 1, so that the conversion gives as many units as packages instead of wiping the
// quantity.
void FRMArtCotCarga::leoPresentacion()
{
    QString nombre, funcion;
    RutinasSarvel::LeoPresentacion(m_campos->Valor(QStringLiteral("COMPresentacion")).toString(),
                                   nombre, m_porBulto, false, funcion);
    if (m_porBulto == 0)
        m_porBulto = 1;
}

// Works just when the quantity is locked and the packages are open. With 12 units per package, 3
// packages give 36; 2.5 packages of 0.333 give 0.8325, which is stored as 0.83 with two decimals.
void FRMArtCotCarga::bultosAUnidades()
{
    // A double-measure article takes its quantity as typed.
    if (m_campos->Control(QStringLiteral("TXTCantidad"))->isEnabled() ||
        !m_campos->Control(QStringLiteral("TXTBultos"))->isEnabled())
        return;
    m_campos->setValor(QStringLiteral("TXTCantidad"),
                       RutinasGenerales::RedondeoDecimales(
                           m_campos->Valor(QStringLiteral("TXTBultos")).toDouble() * m_porBulto,
                           DatosGenerales.DecimalCantidades));
}

// Leaving the package box by any route recalculates the quantity. The event is then passed on, so
// the box still completes its own loss of focus.
bool FRMArtCotCarga::eventFilter(QObject *objeto, QEvent *evento)
{
    if (evento->type() == QEvent::FocusOut &&
        objeto == m_campos->Control(QStringLiteral("TXTBultos")))
        bultosAUnidades();
    return QDialog::eventFilter(objeto, evento);
}

void FRMArtCotCarga::Acepto()
{
    // Repeated here so that the quantity matches the packages last typed and the presentation last
    // chosen, as changing the presentation alone does not recalculate it.
    bultosAUnidades();
    Campos::Tabla &t = *m_campos;
    const auto texto = [&t](const char *n) {
        return t.Valor(QString::fromLatin1(n)).toString().trimmed();
    };
    // The first field missing takes the focus, without a message.
    const QDate entrega = t.Valor(QStringLiteral("TXTRecepcion")).toDate();
    // The order of this list decides which missing field gets the focus first; the delivery date
    // is checked after all three.
    for (const char *requerido : {"COMPresentacion", "COMCondCompra", "COMMoneda"})
        if (texto(requerido).isEmpty()) {
            t.Control(QString::fromLatin1(requerido))->setFocus();
            return;
        }
    if (!entrega.isValid()) {
        t.Control(QStringLiteral("TXTRecepcion"))->setFocus();
        return;
    }
    // Nothing is written to the line until every check has passed, so a rejected accept followed
    // by cancel still leaves it intact.
    m_item.presentacion = texto("COMPresentacion");
    m_item.condCompra = texto("COMCondCompra");
    m_item.bultos = t.Valor(QStringLiteral("TXTBultos")).toDouble();
    m_item.cantidad = t.Valor(QStringLiteral("TXTCantidad")).toDouble();
    m_item.precio = t.Valor(QStringLiteral("TXTPrecio")).toDouble();
    // The date goes back as text with two-digit day and month, the same field that CargaInicial
    // converts into a date.
    m_item.entrega = entrega.toString(QStringLiteral("dd/MM/yyyy"));
    m_item.moneda = texto("COMMoneda");
    accept();
}

// Enter on the packages updates the quantity before the focus moves. The later loss of focus
// calculates it again from the same values, with the same result.
EfectoEnter FRMArtCotCarga::AlEnter(QWidget *control)
{
    if (control == m_campos->Control(QStringLiteral("TXTBultos")))
        bultosAUnidades();
    return EfectoEnter::Siguiente;
}
