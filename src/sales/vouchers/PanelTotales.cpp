/*
 * Shows a voucher's totals in read-only boxes tied together by number: the number gives the
 * control its name through caja and is also the index of its value in Cajas. The constructor
 * builds the boxes, after which AplicoPais and RotuloMonedas adjust captions and Muestro fills in
 * values. Nothing is calculated here.
 */
#include "PanelTotales.h"

#include "DatosGenerales.h"
#include "EditNumero.h"

#include <QLabel>
#include <QVBoxLayout>

namespace {

QString caja(int n)
{
    return QStringLiteral("TXTTotales_%1").arg(n);
}

} // namespace

PanelTotales::PanelTotales(QWidget *padre) : QWidget(padre), m_ambas(new QLabel)
{
    setObjectName(QStringLiteral("PestaniaTotales"));
    // The amounts on the left, the taxes in the middle, the quantities and the total in the
    // other currency on the right.
    const auto campo = [](int n, const char *etiqueta, int bloque) {
        // The mask's two decimals are a starting point; packages and units get theirs further
        // down.
        return Campos::Campo{.nombre = caja(n),
                             .etiqueta = QString::fromUtf8(etiqueta),
                             .tipo = Campos::Tipo::Numero,
                             .mascara = QStringLiteral("###,###,##0.00"),
                             .modos = Campos::kSiempre,
                             .bloque = bloque};
    };
    // The order of this list is the order on screen, so box 9 can close the first block. Numbers 0
    // to 12 must each appear once, since the loops here look up every one.
    std::vector<Campos::Campo> totales = {
        campo(0, "Sub-Total", 0),
        campo(1, "Descuento Artículo", 0),
        campo(2, "Recargo Financiero", 0),
        campo(3, "Bonificación", 0),
        campo(9, "TOTAL", 0),
        campo(4, "I.V.A.", 1),
        campo(5, "Liberado/No Inscripto", 1),
        campo(6, "Impuesto Interno", 1),
        campo(7, "Percepción I.V.A.", 1),
        campo(8, "Percepción Ing.Brutos", 1),
        campo(10, "TOTAL BULTOS", 2),
        campo(11, "TOTAL UNIDADES", 2),
        campo(12, "TOTAL", 2),
    };
    m_tabla = std::make_unique<Campos::Tabla>(this, std::move(totales));
    for (int n = 0; n <= 12; ++n) {
        auto *numero = m_tabla->Control<EditNumero>(caja(n));
        numero->setReadOnly(true);
        // Keeps the tab key from stopping at boxes that cannot be edited.
        numero->setFocusPolicy(Qt::NoFocus);
    }
    m_tabla->Control<EditNumero>(caja(10))->setFmtDecDigits(DatosGenerales.DecimalBultos);
    m_tabla->Control<EditNumero>(caja(11))->setFmtDecDigits(DatosGenerales.DecimalCantidades);
    m_ambas->setObjectName(QStringLiteral("P_3"));
    // The layout takes the label, created without a parent, into this widget, which then owns it.
    auto *disposicion = new QVBoxLayout(this);
    disposicion->addLayout(m_tabla->Disposicion());
    disposicion->addWidget(m_ambas);
    disposicion->addStretch();
}

PanelTotales::~PanelTotales() = default;

void PanelTotales::AplicoPais(std::initializer_list<Pais> tabla)
{
    const QString &pais = DatosGenerales.PAIS;
    // An empty text is contained in any other, so without this return each row of the table would
    // be applied.
    if (pais.isEmpty())
        return;
    for (const Pais &p : tabla) {
        // A row can serve several countries: "XY" matches both X and Y. The loop goes on after a
        // match, so a later matching row overrides earlier captions. Hidden boxes are not shown
        // again here.
        if (!QString::fromLatin1(p.paises).contains(pais))
            continue;
        for (int n : p.ocultas)
            m_tabla->Oculto(caja(n));
        for (const auto &[n, rotulo] : p.rotulos)
            m_tabla->Etiqueta(caja(n))->setText(QString::fromLatin1(rotulo));
    }
}

void PanelTotales::Muestro(const SesionFacturacion::TotalesComprobante &t)
{
    // Cajas must hold at least 13 values.
    for (int n = 0; n <= 12; ++n)
        m_tabla->Control<EditNumero>(caja(n))->setValor(t.Cajas[std::size_t(n)]);
    m_ambas->setText(t.TotalAmbasMonedas);
}

// Box 9 carries the voucher's own currency and box 12 the other one, so the two names swap with
// the flag. Both captions are rewritten on each call, replacing any that AplicoPais gave these
// boxes before.
void PanelTotales::RotuloMonedas(bool extranjera)
{
    const QString &local = DatosGenerales.MonedaLocal;
    const QString &exterior = DatosGenerales.MonedaExt;
    m_tabla->Etiqueta(caja(9))->setText(QStringLiteral("TOTAL ") +
                                        (extranjera ? exterior : local).trimmed());
    m_tabla->Etiqueta(caja(12))->setText(QStringLiteral("TOTAL ") +
                                         (extranjera ? local : exterior).trimmed());
}
