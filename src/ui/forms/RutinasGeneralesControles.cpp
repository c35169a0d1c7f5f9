/*
 * Gives a window's controls the workstation's look and number marks, and offers small helpers that
 * create, fill, select in or focus single controls. FormateoControles reads the marks, stores them
 * in the shared MarcasRegionales() and passes the window and its descendants to formateo, which
 * chooses the treatment by control type and hands grids to formateoGrilla. Voucher masks and
 * decimal limits are read from DatosGenerales at the moment of the call, so the result depends on
 * what it holds by then. The remaining helpers work on the controls they are given and can be
 * called in any order.
 */
#include "RutinasGeneralesControles.h"

#include "ArchivoUsuarios.h"
#include "ComboMultiColumna.h"
#include "ConstantesPrograma.h"
#include "DatosGenerales.h"
#include "EditFecha.h"
#include "EditNumero.h"
#include "EmpresaActual.h"
#include "Grilla.h"
#include "ListaOpciones.h"
#include "Panel.h"
#include "Registro.h"
#include "RutinasGeneralesArchivos.h"
#include "RutinasGeneralesFechas.h"
#include "Sistema.h"

#include <QApplication>
#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QSpinBox>
#include <QTabWidget>
#include <QTableView>

#include <algorithm>
#include <cmath>

namespace RutinasGenerales {

namespace {

// Matched character by character against a column's NumberFormat, so a column designed with a
// slightly different mask keeps its own.
const QString kMascaraComprobante = QStringLiteral("&&&&-&&&&&&&&");
const QString kMascaraSucursal = QStringLiteral("&&&&");

QColor caraDeBoton()
{
    // Read from the application palette at each call, so a changed theme is followed by windows
    // formatted afterwards.
    return QApplication::palette().color(QPalette::Button);
}

void pintoFondo(QWidget *w, const QColor &color)
{
    QPalette paleta = w->palette();
    // Colours the role the widget really paints its background with, which differs between kinds
    // of widget.
    paleta.setColor(w->backgroundRole(), color);
    w->setPalette(paleta);
}

void formateoGrilla(Grilla &grilla)
{
    QTableView *vista = grilla.Vista();
    QFont letra(QStringLiteral("Tahoma"));
    // Only the family and the weight change; the size the view already had is kept.
    letra.setPointSizeF(vista->font().pointSizeF());
    letra.setBold(false);
    vista->setFont(letra);
    // The header has its own font and palette, so both are set on it as well as on the view.
    vista->horizontalHeader()->setFont(letra);
    QPalette cabecera = vista->horizontalHeader()->palette();
    cabecera.setColor(QPalette::Button, caraDeBoton());
    vista->horizontalHeader()->setPalette(cabecera);
    vista->horizontalHeader()->setSectionsMovable(true);
    vista->horizontalHeader()->setStretchLastSection(false);
    QPalette paleta = vista->palette();
    paleta.setColor(QPalette::Base, QColor(192, 255, 255));
    paleta.setColor(QPalette::Highlight, QColor(0, 0, 255));
    paleta.setColor(QPalette::HighlightedText, Qt::white);
    vista->setPalette(paleta);
    vista->setAlternatingRowColors(true);
    vista->setSelectionMode(QAbstractItemView::ExtendedSelection);
    // The columns designed with the placeholder masks show each country's voucher numbers;
    // before a company's country is known they keep the designed one, dash included.
    for (int i = 0; i < grilla.CantidadColumnas(); ++i) {
        // Works on a copy of the column and writes it back only when a mask was replaced. A column
        // given a different mask no longer matches the placeholder, so a later run keeps it.
        ColumnaGrilla c = grilla.Columna(i);
        if (c.NumberFormat == kMascaraComprobante && !DatosGenerales.MascaraComprobante.isEmpty())
            c.NumberFormat = DatosGenerales.MascaraComprobante;
        else if (c.NumberFormat == kMascaraSucursal && !DatosGenerales.MascaraSucursal.isEmpty())
            c.NumberFormat = DatosGenerales.MascaraSucursal;
        else
            continue;
        grilla.setColumna(i, c);
    }
}

void formateo(QWidget *w, const Marcas &marcas)
{
    // Comes before the choice by type, so bold is dropped from every control that reaches here,
    // the window included.
    if (w->font().bold()) {
        QFont letra = w->font();
        letra.setBold(false);
        w->setFont(letra);
    }
    if (auto *numero = qobject_cast<EditNumero *>(w)) {
        numero->setFmtDecimal(marcas.decimal);
        numero->setFmtThousands(marcas.miles);
        numero->setFocusSelect(true);
    } else if (auto *fecha = qobject_cast<EditFecha *>(w)) {
        fecha->setFocusSelect(false);
        fecha->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    } else if (auto *giro = qobject_cast<QSpinBox *>(w)) {
        giro->setButtonSymbols(QAbstractSpinBox::UpDownArrows);
    } else if (auto *grilla = dynamic_cast<Grilla *>(w)) {
        formateoGrilla(*grilla);
    } else if (qobject_cast<ListaOpciones *>(w) != nullptr) {
        pintoFondo(w, caraDeBoton());
    } else if (qobject_cast<QLabel *>(w) != nullptr || qobject_cast<Panel *>(w) != nullptr) {
        // Only the fixed grey 192,192,192 gives way to the theme's button colour; a label or panel
        // with any other background keeps it.
        if (w->palette().color(w->backgroundRole()) == QColor(192, 192, 192))
            pintoFondo(w, caraDeBoton());
    }
}

} // namespace

Marcas LeoMarcasDelPuesto()
{
    // Starts from the country's marks, and each registry value replaces its own mark alone, so one
    // may be set without the other. Only the first character counts, and the test for empty comes
    // first because front() needs at least one.
    Marcas marcas = kMarcasDelPais;
    const QString decimal =
        Registry::LeoRegistro(QStringLiteral("Varios"), QStringLiteral("SimboloDecimal"));
    const QString miles =
        Registry::LeoRegistro(QStringLiteral("Varios"), QStringLiteral("SimboloMiles"));
    if (!decimal.isEmpty())
        marcas.decimal = decimal.front();
    if (!miles.isEmpty())
        marcas.miles = miles.front();
    return marcas;
}

void FormateoControles(QWidget *ventana)
{
    if (ventana == nullptr)
        return;
    // Read again at each call: a changed setting reaches the next window formatted, while number
    // fields formatted earlier keep their marks until they pass here again.
    MarcasRegionales() = LeoMarcasDelPuesto();
    const Marcas marcas = MarcasRegionales();
    // findChildren goes down through all levels but leaves out the window itself, hence this
    // separate call.
    formateo(ventana, marcas);
    for (QWidget *w : ventana->findChildren<QWidget *>())
        formateo(w, marcas);
}

bool DoyFoco(QWidget *control)
{
    // isVisible is false for a control on a tab page that lies behind, so its page must be in
    // front before this is called.
    if (control == nullptr || !control->isVisible() || !control->isEnabled() ||
        !(control->focusPolicy() & Qt::TabFocus))
        return false;
    control->setFocus(Qt::OtherFocusReason);
    Sistema::DejoProcesarEventos();
    // True means that the focus was asked for; handlers run meanwhile may have moved it on.
    return true;
}

void TraigoFichaConFoco(QTabWidget &fichas, const QList<QWidget *> &controles)
{
    // Null when the program runs without a QApplication; there is then no focus to follow.
    auto *aplicacion = qobject_cast<QApplication *>(QCoreApplication::instance());
    if (aplicacion == nullptr)
        return;
    // Guarded pointers, as the connection may outlive a control: one destroyed later reads as null
    // and is skipped.
    QList<QPointer<QWidget>> vigilados;
    for (QWidget *c : controles)
        if (c != nullptr)
            vigilados << c;
    // The tab control is the context object, so the connection ends with it and the captured
    // reference stays valid for as long as it is used.
    QObject::connect(aplicacion, &QApplication::focusChanged, &fichas,
                     [&fichas, vigilados](QWidget *, QWidget *ahora) {
                         if (ahora == nullptr)
                             return;
                         for (const QPointer<QWidget> &c : vigilados) {
                             // A composite control may give the focus to a child of its own, so a
                             // focused descendant counts as the control.
                             if (c.isNull() || (c != ahora && !c->isAncestorOf(ahora)))
                                 continue;
                             for (int i = 0; i < fichas.count(); ++i)
                                 if (fichas.widget(i)->isAncestorOf(c)) {
                                     // A disabled page is not brought forward, but the search
                                     // still ends there, as the control was found.
                                     if (i != fichas.currentIndex() && fichas.isTabEnabled(i))
                                         fichas.setCurrentIndex(i);
                                     return;
                                 }
                         }
                     });
}

int FilaTrasRellenar(int anterior, int cantidad)
{
    // Tested first, so an empty list gives -1 whatever the old row was. With 5 rows, an old row 3
    // stays 3, an old row 7 becomes 4, the last, and -1 becomes 0.
    if (cantidad <= 0)
        return -1;
    if (anterior < 0)
        return 0;
    return std::min(anterior, cantidad - 1);
}

void SeleccionoTexto(QLineEdit *campo)
{
    if (campo == nullptr || !campo->isVisible() || !campo->isEnabled())
        return;
    // The length is that of the trimmed text: in "AB   " only the two letters are selected,
    // without the padding.
    campo->setSelection(0, int(campo->text().trimmed().size()));
    Sistema::DejoProcesarEventos();
}

qint16 AjustoValorSpin(const QSpinBox &spin, const QString &texto)
{
    // nearbyint rounds halves to the even number in the default mode: 2.5 gives 2 and 3.5 gives 4.
    const double numero = std::nearbyint(ConviertoNumero(texto));
    // The range is compared as double, before the conversion, since casting a value that does not
    // fit is undefined. The spin's own limits must therefore fit in a qint16. A figure outside
    // falls to the minimum, not to the nearer end: with 1 to 10, "12" gives 1.
    if (numero >= spin.minimum() && numero <= spin.maximum())
        return qint16(numero);
    return qint16(spin.minimum());
}

void HabilitoFormulario(QWidget *ventana)
{
    // Pending events go first, while a disabled window still is so: clicks queued during the work
    // are dropped instead of acting on it.
    Sistema::DejoProcesarEventos();
    if (ventana != nullptr)
        ventana->setEnabled(true);
}

QLabel *Rotulo(const QString &texto, QWidget *control, QWidget *padre)
{
    auto *rotulo = new QLabel(texto, padre);
    // As the buddy, the control takes the focus when the label's "&" shortcut is pressed.
    rotulo->setBuddy(control);
    return rotulo;
}

ListaOpciones *ListaDeOpciones(const char *nombre, std::initializer_list<const char *> items,
                               QWidget *padre)
{
    auto *lista = new ListaOpciones(padre);
    lista->setObjectName(QLatin1String(nombre));
    for (const char *item : items)
        lista->AddItem(QString::fromUtf8(item));
    // Chosen after the items are in, when the first row exists.
    lista->setListIndex(0);
    return lista;
}

QLineEdit *CampoTexto(const char *nombre, int largo, const char *pista)
{
    // Made without a parent: the caller must put it in a layout or give it one, which then owns
    // it. The same holds for CampoFecha.
    auto *t = new QLineEdit;
    t->setObjectName(QLatin1String(nombre));
    t->setMaxLength(largo);
    if (pista != nullptr)
        t->setToolTip(QString::fromUtf8(pista));
    return t;
}

EditFecha *CampoFecha(const char *nombre)
{
    auto *f = new EditFecha;
    f->setObjectName(QLatin1String(nombre));
    return f;
}

} // namespace RutinasGenerales

namespace RutinasDorsel {

void FijoDecimalesControl(EditNumero &campo, qint16 decimales, const QString &tipo)
{
    // The company's limit is both the ceiling and the default: with a limit of 3, 2 stays 2, while
    // 5 and -1 (no figure given) both become 3.
    const qint16 limite = tipo == QLatin1String("B") ? DatosGenerales.DecimalBultos
                                                     : DatosGenerales.DecimalCantidades;
    campo.setFmtDecDigits(decimales < 0 || decimales > limite ? limite : decimales);
}

} // namespace RutinasDorsel

namespace RutinasGenerales {

void CargoComboUsuarios(QComboBox *combo, bool incluyoSuper, bool incluyoInhabilitados,
                        bool incluyoVencidos, bool agregoTodos)
{
    combo->clear();
    ArchivoUsuarios::Cabecera cabecera;
    QList<ArchivoUsuarios::Usuario> usuarios;
    if (ArchivoUsuarios::Leo(DirectorioEmpresaActual, cabecera, usuarios,
                             ConstantesInicio::TituloPrograma())) {
        const QDate hoy = QDate::currentDate();
        for (const ArchivoUsuarios::Usuario &u : std::as_const(usuarios)) {
            // Each reason to leave a user out needs its own permission: one both disabled and
            // expired appears only when both flags are given.
            if ((u.Inhabilitado && !incluyoInhabilitados) ||
                (ArchivoUsuarios::CuentaVencida(u, hoy) && !incluyoVencidos) ||
                (u.Nombre == QLatin1String("SUPER") && !incluyoSuper))
                continue;
            combo->addItem(u.Nombre);
        }
    }
    if (agregoTodos) {
        // Added after the names, so it is the last row whatever their number, and the one chosen.
        combo->addItem(QStringLiteral("Todos"));
        combo->setCurrentIndex(combo->count() - 1);
    } else if (combo->currentIndex() < 0 && combo->count() > 0) {
        combo->setCurrentIndex(0);
    }
}

bool ElijoArchivo(const QString &modo, QLineEdit &campo, const QString &porDefecto,
                  const QString &filtro)
{
    QString valor = campo.text();
    // The field's limit goes along because setText would silently cut a longer path. When the
    // choice fails, the field keeps its text.
    if (!ElijoArchivo(modo, valor, porDefecto, filtro, campo.maxLength()))
        return false;
    campo.setText(valor);
    return true;
}

} // namespace RutinasGenerales

namespace RutinasDorsel {

void PropongoMesAnterior(EditFecha &desde, EditFecha &hasta)
{
    // Both ends come from a single reading of today's date, so they belong to the same month even
    // around midnight.
    const auto [primero, ultimo] = MesAnterior(QDate::currentDate());
    desde.setValor(primero);
    hasta.setValor(ultimo);
}

} // namespace RutinasDorsel

namespace RutinasSarvel {

bool CompletoCodigoNiveles(QLineEdit &control, const QString &tipo)
{
    const std::optional<QString> codigo = CompletoCodigoNiveles(control.text(), tipo);
    // A code too long is shown completed, for the user to see what does not fit.
    control.setText(codigo.value_or(CompletoCodigo(control.text(), tipo)));
    // The focus returns only on failure; the caller must stop on false, as the field then holds a
    // code that was not accepted.
    if (!codigo)
        control.setFocus();
    return codigo.has_value();
}

} // namespace RutinasSarvel
