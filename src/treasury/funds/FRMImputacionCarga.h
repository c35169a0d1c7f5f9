#pragma once

#include "LineaImputacion.h"
#include "RutinasGeneralesFormularios.h"
#include "RutinasGrilla.h"

#include <QDialog>
#include <QStringList>

#include <memory>

class BrowseGrid;
class ComboMultiColumna;
class EditNumero;
class ListaOpciones;
class QLabel;
class QLineEdit;
class QPushButton;
namespace Campos {
class Tabla;
}

// "Carga del renglón": one line of an allocation (receipts of the occasional customer, goods
// reception, supplier vouchers, payment orders): account, cost centre, business area, side,
// concept and both amounts. The caller hands the line over in ParametrosTexto[0] to [6] and
// [20] ("CTASFONDOS": a funds account) and ParametrosNumero[0] to [4] (CodigoConsulta "N" or
// "M"), and reads it back when Encontrado is true. It writes nothing.
class FRMImputacionCarga final : public QDialog, public VentanaConEnter
{
    Q_OBJECT
public:
    explicit FRMImputacionCarga(QWidget *padre = nullptr);
    ~FRMImputacionCarga() override;

    bool LeeImputacion();
    bool LeeCCosto();
    bool LeeANegocio();
    void Aceptar();
    void Cancelar();
    // Leaving an amount: the other currency's from it at the document's rate.
    void DejoImporte(bool local);
    QString Moneda() const { return m_moneda; }

    QLineEdit *TXTImputacion() const;
    QLineEdit *TXTCCosto() const;
    QLineEdit *TXTANegocio() const;
    ListaOpciones *OPTTipo() const;
    QLineEdit *TXTConcepto() const;
    ComboMultiColumna *COMQuarlin() const;
    EditNumero *TXTImporteML() const;
    EditNumero *TXTImporteME() const;
    QLabel *LBLTexto(int indice) const { return m_nombres[indice]; }
    BrowseGrid *TablaConsulta() const { return m_consulta; }

    EfectoEnter AlEnter(QWidget *control) override;

protected:
    bool eventFilter(QObject *objeto, QEvent *evento) override;
    void done(int resultado) override;

private:
    bool fondos() const { return m_modoFondos; }
    void habilitoMarcos(bool centro, bool area);
    bool cargoConceptos(const QString &cuenta);
    void consulto(QLineEdit *campo, const QString &tipo);
    void eligoDeConsulta();
    void cierroConsulta();

    std::unique_ptr<Campos::Tabla> m_campos;
    QLabel *m_nombres[3];
    BrowseGrid *m_consulta;
    EstadoGrilla m_estado;
    QLineEdit *m_objetivo = nullptr;
    QString m_moneda = QStringLiteral("L");
    double m_cotizacion = 0;
    bool m_modoFondos = false;
    bool m_conceptos = false;
    QPushButton *m_aceptar;
    QPushButton *m_cancelar;
};
