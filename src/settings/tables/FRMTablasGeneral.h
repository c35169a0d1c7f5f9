#pragma once

#include <QList>
#include <QWidget>

#include <utility>

class EditNumero;
class QLineEdit;
class QListWidget;
class QPushButton;
class QTabWidget;

// "Tablas Generales": the coded table as it is stored. Families and their entries are created,
// changed and deleted (the numbering entries guarded), and the families ticked are printed in
// the "Listado Maestro de Tablas".
class FRMTablasGeneral final : public QWidget
{
    Q_OBJECT
public:
    explicit FRMTablasGeneral(QWidget *padre = nullptr);
    ~FRMTablasGeneral() override;

    void CargoTablas();
    void CargoArgumentos();
    void MarcoTablas(bool marcar);
    // The save and delete of the tab shown, as the buttons do them.
    void Acepto();
    void Elimino();

protected:
    void closeEvent(QCloseEvent *evento) override;
    bool eventFilter(QObject *objeto, QEvent *evento) override;

private:
    void EligoTabla();
    void EligoArgumento();
    void Listo();
    int Largo() const;
    // The rows as the two lists read them, which the save and the delete are made over.
    QList<std::pair<QString, QString>> listadas() const;
    // After another workstation's change, when the user asked: the lists read again, showing
    // the family and the argument of the row refused.
    void releo(const QString &tabla, const QString &argumento);

    QString m_bloqueos;
    QList<std::pair<QString, QString>> m_familias;
    QList<std::pair<QString, QString>> m_argumentos;
    bool m_cancelar = false;
    QTabWidget *SSIndexTab1;
    QListWidget *LSTTablas;
    QLineEdit *TXTTabla;
    QLineEdit *TXTLongArgumento;
    QLineEdit *TXTDescripcion;
    QListWidget *LSTArgumentos;
    QLineEdit *TXTArgumento;
    QLineEdit *TXTFuncion;
    QLineEdit *TXTFuncion2;
    QListWidget *LSTLTablas;
    QPushButton *CMDAceptar;
    QPushButton *CMDEliminar;
    QPushButton *CMDCancelar;
};
